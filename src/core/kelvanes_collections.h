#pragma once
// Collection builders, copies and in-place helpers of the Kelvanes library.
//
// The collection kinds, in C++:
//   list, array        std::vector<T> (ConcurrentList<T> is the same type)
//   hash set           ConcurrentHashSet<T>
//   Map                Map<K, V>: lookups of a missing key give V's default
//   plain dictionary   also a Map<K, V>, read with at(), which throws
//                      KeyNotFoundException for a missing key
//   sequence           any container, a Seq<T>, or a pointer to a container
//                      (a null pointer or a null Seq is a missing sequence)
//   pair, entry        std::pair<K, V>
//   concurrent stack   anything with push/pop/top/empty (std::stack)
//
// Builders taking several elements treat a single std::vector argument as the
// elements themselves (listOf(v) copies v's elements), as a variable argument
// list given an array does. A text literal element is a std::string.
//
// In-place helpers return their receiver, so calls chain.
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/exceptions.h"
#include "core/kelvanes_seq.h"
#include "core/kelvanes_sequences.h"
#include "core/kelvanes_text.h"
#include "core/map.h"
#include "core/savable_map.h"

namespace core {

namespace detail {

// A text literal given as an element is a text.
template <class A>
struct ElemType {
  using type = std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> ||
                                      std::is_same_v<std::decay_t<A>, char*>,
                                  std::string, std::decay_t<A>>;
};
template <class A>
using ElemTypeT = typename ElemType<A>::type;

// T when given, else the common type of the arguments.
template <class T, class... A>
struct ResolveElem {
  using type = T;
};
template <class A0, class... A>
struct ResolveElem<void, A0, A...> {
  using type = std::common_type_t<ElemTypeT<A0>, ElemTypeT<A>...>;
};
template <class T, class... A>
using ResolveElemT = typename ResolveElem<T, A...>::type;

template <class T>
struct IsVector : std::false_type {};
template <class T, class Al>
struct IsVector<std::vector<T, Al>> : std::true_type {};

template <class... A>
concept SingleVector = sizeof...(A) == 1 && (IsVector<std::remove_cvref_t<A>>::value && ...);

template <class S>
concept StackLike = requires(S& s, const typename S::value_type& v) {
  s.push(v);
  s.pop();
  s.top();
  { s.empty() } -> std::convertible_to<bool>;
};

// A list, hash set or dictionary: it knows its count.
template <class C>
concept Counted =
    !TextLike<C> && (
                        requires(const C& c) { c.Count(); } || requires(const C& c) { c.size(); });

template <class D>
concept Dictionary = requires(D& d, const typename D::key_type& k) {
  d.ContainsKey(k);
  d.at(k);
  d.Count();
};

template <class T>
struct PairTypes {};
template <class A, class B>
struct PairTypes<std::pair<A, B>> {
  using K = std::remove_cv_t<A>;
  using V = std::remove_cv_t<B>;
};

template <class R>
bool isEmptySequence(const R& source) {
  if constexpr (requires { source.Count(); }) {
    return source.Count() == 0;
  } else if constexpr (requires { source.size(); }) {
    return source.size() == 0;
  } else {
    bool empty = true;
    iterate(source, [&](const auto&) { return empty = false; });
    return empty;
  }
}

// Containment by the sequence's own test where it has one, else by a pass.
template <class R, class T>
bool sequenceContains(const R& source, const T& x) {
  if constexpr (requires { source.Contains(x); }) {
    return source.Contains(x);
  } else {
    bool found = false;
    iterate(source, [&](const auto& e) { return !(found = (e == x)); });
    return found;
  }
}

template <class D, class K, class V>
void addUnique(D& d, K&& k, V&& v) {
  d.Add(std::forward<K>(k), std::forward<V>(v));  // refuses null and repeated keys
}

}  // namespace detail

inline namespace Kelvanes {

// ---------------------------------------------------------------- builders

template <class T = void, class... A>
requires(!detail::SingleVector<A...>) std::vector<detail::ResolveElemT<T, A...>> listOf(A&&... elems) {
  std::vector<detail::ResolveElemT<T, A...>> out;
  out.reserve(sizeof...(A));
  (out.emplace_back(std::forward<A>(elems)), ...);
  return out;
}
template <class T>
std::vector<T> listOf(const std::vector<T>& elems) {
  return elems;
}

template <class T = void, class... A>
requires(!detail::SingleVector<A...>)
    ConcurrentList<detail::ResolveElemT<T, A...>> concurrentListOf(A&&... elems) {
  return listOf<T>(std::forward<A>(elems)...);
}
template <class T>
ConcurrentList<T> concurrentListOf(const std::vector<T>& elems) {
  return elems;
}

// Equal elements collapse; the first occurrence keeps its place.
template <class T = void, class... A>
requires(!detail::SingleVector<A...>) ConcurrentHashSet<detail::ResolveElemT<T, A...>> setOf(A&&... elems) {
  ConcurrentHashSet<detail::ResolveElemT<T, A...>> out;
  (out.Add(std::forward<A>(elems)), ...);
  return out;
}
template <class T>
ConcurrentHashSet<T> setOf(const std::vector<T>& elems) {
  return ConcurrentHashSet<T>(elems);
}

// An array given as the argument comes back itself, not a copy.
template <class T = void, class... A>
requires(!detail::SingleVector<A...>) std::vector<detail::ResolveElemT<T, A...>> arrayOf(A&&... elems) {
  return listOf<T>(std::forward<A>(elems)...);
}
template <class T>
std::vector<T>& arrayOf(std::vector<T>& elems) {
  return elems;
}
template <class T>
const std::vector<T>& arrayOf(const std::vector<T>& elems) {
  return elems;
}

template <std::convertible_to<int>... A>
requires(!detail::SingleVector<A...>) std::vector<int> intArrayOf(A... elems) {
  return std::vector<int>{static_cast<int>(elems)...};
}
inline std::vector<int>& intArrayOf(std::vector<int>& elems) {
  return elems;
}

// The elements as a sequence; an array argument is read live, not copied.
template <class T = void, class... A>
requires(!detail::SingleVector<A...>) Seq<detail::ResolveElemT<T, A...>> streamOf(A&&... elems) {
  return seqOf(listOf<T>(std::forward<A>(elems)...));
}
template <class T>
Seq<T> streamOf(const std::vector<T>& elems) {
  return seqOf(elems);
}

template <class T>
std::vector<detail::ElemTypeT<T>> asSingleList(T&& value) {
  std::vector<detail::ElemTypeT<T>> out;
  out.emplace_back(std::forward<T>(value));
  return out;
}

// The pair (first, second): map literals are lists of to(key, value).
template <class A, class B>
std::pair<detail::ElemTypeT<A>, detail::ElemTypeT<B>> to(A&& first, B&& second) {
  return {std::forward<A>(first), std::forward<B>(second)};
}

// ---------------------------------------------------------------- maps

// The map builders refuse a repeated key (DuplicateKeyException) and a null
// key (ArgumentNullException) and enumerate in source order.

template <class K = void, class V = void, class... P>
requires(!detail::SingleVector<P...>) auto mapOf(P&&... pairs) {
  using KK = detail::ResolveElemT<K, decltype(std::remove_cvref_t<P>::first)...>;
  using VV = detail::ResolveElemT<V, decltype(std::remove_cvref_t<P>::second)...>;
  Map<KK, VV> out;
  (detail::addUnique(out, pairs.first, pairs.second), ...);
  return out;
}
template <class A, class B>
Map<std::remove_cv_t<A>, B> mapOf(const std::vector<std::pair<A, B>>& pairs) {
  Map<std::remove_cv_t<A>, B> out;
  for (const auto& [k, v] : pairs) detail::addUnique(out, k, v);
  return out;
}

// A plain dictionary: a Map read with at().
template <class K = void, class V = void, class... P>
auto dictionaryOf(P&&... pairs) {
  return mapOf<K, V>(std::forward<P>(pairs)...);
}

// A sequence of pairs (or of entries) to a new Map.
template <detail::PairSequence R>
auto toMap(R&& pairs) {
  using PT = detail::PairTypes<SeqElem<R>>;
  Map<typename PT::K, typename PT::V> out;
  detail::iterate(pairs, [&](const auto& p) { detail::addUnique(out, p.first, p.second); });
  return out;
}

// key(element) to value(element) for each element.
template <detail::SequenceLike R, detail::ElementFunction<R> KF, detail::ElementFunction<R> VF>
auto toMap(R&& source, KF key, VF value) {
  using T = SeqElem<R>;
  Map<std::remove_cvref_t<std::invoke_result_t<KF&, const T&>>,
      std::remove_cvref_t<std::invoke_result_t<VF&, const T&>>>
      out;
  detail::iterate(source, [&](const T& x) { detail::addUnique(out, key(x), value(x)); });
  return out;
}
// The same Map, meant to be read strictly with at().
template <detail::SequenceLike R, class KF, class VF>
auto toIdict(R&& source, KF key, VF value) {
  return toMap(std::forward<R>(source), std::move(key), std::move(value));
}
template <detail::SequenceLike R, class KF, class VF>
auto toDictionary(R&& source, KF key, VF value) {
  return toMap(std::forward<R>(source), std::move(key), std::move(value));
}

// (text, text) pairs to a new SavableMap.
template <detail::SequenceLike R>
SavableMap toSaveMap(R&& pairs) {
  SavableMap out;
  detail::iterate(
      pairs, [&](const auto& p) { detail::addUnique(out, std::string(p.first), std::string(p.second)); });
  return out;
}

// ---------------------------------------------------------------- copies

template <detail::SequenceLike R>
std::vector<SeqElem<R>> toList(R&& source) {
  std::vector<SeqElem<R>> out;
  if (const long n = detail::knownCount(source); n > 0) out.reserve(static_cast<std::size_t>(n));
  detail::iterate(source, [&](const auto& x) { out.push_back(x); });
  return out;
}
template <detail::SequenceLike R>
std::vector<SeqElem<R>> toArray(R&& source) {
  return toList(std::forward<R>(source));
}
template <detail::SequenceLike R>
ConcurrentHashSet<SeqElem<R>> toSet(R&& source) {
  ConcurrentHashSet<SeqElem<R>> out;
  detail::iterate(source, [&](const auto& x) { out.Add(x); });
  return out;
}
// A missing source throws ArgumentNullException naming "source".
template <detail::SequenceLike R>
std::vector<SeqElem<R>> toCollection(R&& source) {
  return toList(std::forward<R>(source));
}

// An array: a new array with the same elements (shallow copy).
template <class T>
std::vector<T> clone(const std::vector<T>& array) {
  return array;
}
// Any other sequence: no copy, but the lazy identity map over it, which follows
// later changes of the source. (A list wanted live is passed as seqOf(list).)
template <detail::SequenceLike R>
requires(!detail::IsVector<std::remove_cvref_t<R>>::value) Seq<SeqElem<R>> clone(R&& source) {
  return map(std::forward<R>(source), [](const SeqElem<R>& x) { return x; });
}

template <class T>
std::vector<T> concat(const std::vector<T>& list, const std::vector<T>& other) {
  std::vector<T> out;
  out.reserve(list.size() + other.size());
  out.insert(out.end(), list.begin(), list.end());
  out.insert(out.end(), other.begin(), other.end());
  return out;
}

// ---------------------------------------------------------------- in place

template <class T, class E>
std::vector<T>& add(std::vector<T>& list, E&& element) {
  list.push_back(std::forward<E>(element));
  return list;
}
template <detail::StackLike S, class E>
S& add(S& stack, E&& element) {
  stack.push(std::forward<E>(element));
  return stack;
}

template <class T, detail::SequenceLike R>
std::vector<T>& addAll(std::vector<T>& list, R&& elements) {
  if (const long n = detail::knownCount(elements); n > 0)
    list.reserve(list.size() + static_cast<std::size_t>(n));
  detail::iterate(elements, [&](const auto& x) { list.push_back(x); });
  return list;
}
template <class T, class H, class Eq, detail::SequenceLike R>
ConcurrentHashSet<T, H, Eq>& addAll(ConcurrentHashSet<T, H, Eq>& set, R&& elements) {
  detail::iterate(elements, [&](const auto& x) { set.Add(x); });
  return set;
}
template <detail::StackLike S, detail::SequenceLike R>
S& addAll(S& stack, R&& elements) {
  detail::iterate(elements, [&](const auto& x) { stack.push(x); });
  return stack;
}

// Appends the value unless it is null.
template <class E, class T>
void addTo(E&& value, std::vector<T>& list) {
  if (!detail::isNullValue(value)) list.push_back(std::forward<E>(value));
}

// Stores the value under the key (adding or overwriting) and gives it back.
template <class D, class K, class V>
std::remove_cvref_t<V> put(D& dict, const K& key, V&& value) {
  std::remove_cvref_t<V> result = value;
  dict.set(key, std::forward<V>(value));
  return result;
}

// Stores each entry in order, overwriting present keys.
template <class D, detail::SequenceLike R>
D& putAll(D& dict, R&& entries) {
  detail::iterate(entries, [&](const auto& e) { dict.set(e.first, e.second); });
  return dict;
}

// Stores `defaultValue` when the key is absent. Gives the value that was there
// before the call, and so, for an absent key, V's default (nullptr, 0, false,
// "") rather than the value just stored.
template <detail::Dictionary D, class V>
typename D::mapped_type getOrPut(D& dict, const typename D::key_type& key, V&& defaultValue) {
  if (isNullKey(key)) throw ArgumentNullException("key");
  if (dict.ContainsKey(key)) return dict.at(key);
  dict.set(key, std::forward<V>(defaultValue));
  return typename D::mapped_type{};
}

// Empties the list, then appends the elements; a missing sequence leaves it empty.
template <class T, detail::SequenceLike R>
void reflesh(std::vector<T>& list, R&& elements) {
  list.clear();
  if (!detail::isNullSequence(elements)) addAll(list, elements);
}
template <detail::StackLike S, detail::SequenceLike R>
void reflesh(S& stack, R&& elements) {
  while (!stack.empty()) stack.pop();
  if (!detail::isNullSequence(elements)) addAll(stack, elements);
}

// Tests each element in list order; for each one that passes, the first
// element equal to it is removed and the same index is tested again.
template <class T, class P>
requires std::predicate<P&, const T&>
void removeIf(std::vector<T>& list, P predicate) {
  std::size_t i = 0;
  while (i < list.size()) {
    if (predicate(std::as_const(list[i]))) {
      const T element = list[i];
      list.erase(std::find(list.begin(), list.end(), element));
    } else {
      ++i;
    }
  }
}

// Removes every element that the sequence contains.
template <class T, detail::SequenceLike R>
void removeAll(std::vector<T>& list, R&& elements) {
  if (detail::isNullSequence(elements)) throw ArgumentNullException("source");
  std::erase_if(list, [&](const T& x) { return detail::sequenceContains(elements, x); });
}

// The list's elements that the sequence does not contain, in order. The
// receiver never changes. (Lists are values here: an empty sequence gives an
// equal copy, not the same object.)
template <class T, detail::SequenceLike R>
ConcurrentList<T> removeThenReturn(const ConcurrentList<T>& list, R&& removeSet) {
  if (detail::isEmptySequence(removeSet)) return list;
  ConcurrentList<T> out;
  for (const T& x : list) {
    if (!detail::sequenceContains(removeSet, x)) out.push_back(x);
  }
  return out;
}

// Pops the stack's top element (the index is not used), or gives the element
// type's default when the stack is empty.
template <detail::StackLike S>
typename S::value_type RemoveAt(S& stack, int /*index*/) {
  if (stack.empty()) return typename S::value_type{};
  typename S::value_type top = std::move(stack.top());
  stack.pop();
  return top;
}

// ---------------------------------------------------------------- queries

// The first element, or T's default (nullptr, 0) for an empty list.
template <class T>
T firstOrNull(const std::vector<T>& list) {
  return list.empty() ? T{} : list.front();
}
// The last element; ArgumentOutOfRangeException for an empty list.
template <class T>
T last(const std::vector<T>& list) {
  if (list.empty()) throw ArgumentOutOfRangeException("index");
  return list.back();
}

// No element. A collection answers by its count; a lazy sequence is enumerated
// up to its first element.
template <detail::SequenceLike R>
bool isEmpty(const R& source) {
  return detail::isEmptySequence(source);
}
template <detail::Counted C>
bool isNotEmpty(const C& collection) {
  if constexpr (requires { collection.Count(); }) {
    return collection.Count() > 0;
  } else {
    return collection.size() > 0;
  }
}

// ---------------------------------------------------------------- text maps

// Lines of "key:value" to a Map: the key is the text before the first ":",
// the value the text up to the next ":", both trimmed; a later line with the
// same key wins. A line without ":" is skipped and logged (with `source`, the
// file it came from, and its line number), and so is nothing else.
Map<std::string, std::string> makeMap(const std::vector<std::string>& lines, std::string_view source = {});

// The raw text split at `lineSeparator`, each line trimmed and split at
// `keyValueSeparator`: lines giving exactly two pieces become entries (both
// trimmed; an empty key is a key), every other line is skipped. A key that
// comes again keeps its last value and the repeat is logged.
Map<std::string, std::string> toMap(std::string_view raw, std::string_view lineSeparator,
                                    std::string_view keyValueSeparator);

// The 32-bit integer stored under `key`: ArgumentNullException when the key is
// absent, FormatException or OverflowException when the value is not one.
int ggetAsInt(const Map<std::string, std::string>& map, const std::string& key);

// ---------------------------------------------------------------- shared empties

// One shared, never filled empty list per element type, for holders that need
// a list to enumerate when they have none (the fight's empty team list is
// emptyList<TeamState*>(), the empty owner-with-index list
// emptyList<std::pair<Owner*, int>>()).
template <class T>
const std::vector<T>& emptyList() {
  static const std::vector<T> empty;
  return empty;
}

}  // namespace Kelvanes
}  // namespace core
