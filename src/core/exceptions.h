#pragma once
// The error kinds of the game, in one small hierarchy.
//
//   KelvaneError (std::runtime_error)
//   ├── ArgumentException                 a bad argument
//   │   ├── ArgumentNullException         a required value is missing ("null")
//   │   ├── ArgumentOutOfRangeException   an index or count outside its range
//   │   └── DuplicateKeyException         a key added twice
//   ├── FormatException                   a text that does not parse
//   ├── OverflowException                 a number beyond its type's range
//   ├── KeyNotFoundException              a strict lookup of an absent key
//   └── InvalidOperationException         a call the current state does not allow
//       ├── IllegalArgumentException      misuse inside the game rules
//       └── IllegalStateException         a broken invariant inside the game rules
//
// IllegalArgumentException and IllegalStateException are invalid-operation
// errors, not argument errors, and neither derives from the other: callers that
// catch one must not accidentally catch the other.
#include <stdexcept>
#include <string>

namespace core {

class KelvaneError : public std::runtime_error {
 public:
  explicit KelvaneError(const std::string& msg) : std::runtime_error(msg) {}
};

class ArgumentException : public KelvaneError {
 public:
  explicit ArgumentException(const std::string& msg = "Value does not fall within the expected range.")
      : KelvaneError(msg) {}
};

class ArgumentNullException : public ArgumentException {
 public:
  explicit ArgumentNullException(const std::string& paramName = "")
      : ArgumentException(paramName.empty() ? "Value cannot be null."
                                            : "Value cannot be null. (Parameter '" + paramName + "')"),
        paramName_(paramName) {}
  const std::string& paramName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentOutOfRangeException : public ArgumentException {
 public:
  explicit ArgumentOutOfRangeException(
      const std::string& msg = "Specified argument was out of the range of valid values.")
      : ArgumentException(msg) {}
};

class DuplicateKeyException : public ArgumentException {
 public:
  explicit DuplicateKeyException(const std::string& msg = "An item with the same key has already been added.")
      : ArgumentException(msg) {}
};

class FormatException : public KelvaneError {
 public:
  explicit FormatException(const std::string& msg = "Input string was not in a correct format.")
      : KelvaneError(msg) {}
};

class OverflowException : public KelvaneError {
 public:
  explicit OverflowException(const std::string& msg = "Value was either too large or too small.")
      : KelvaneError(msg) {}
};

class KeyNotFoundException : public KelvaneError {
 public:
  explicit KeyNotFoundException(const std::string& msg = "The given key was not present in the dictionary.")
      : KelvaneError(msg) {}
};

class InvalidOperationException : public KelvaneError {
 public:
  explicit InvalidOperationException(
      const std::string& msg = "Operation is not valid due to the current state of the object.")
      : KelvaneError(msg) {}
};

class IllegalArgumentException : public InvalidOperationException {
 public:
  explicit IllegalArgumentException(const std::string& msg) : InvalidOperationException(msg) {}
};

class IllegalStateException : public InvalidOperationException {
 public:
  IllegalStateException() = default;
  explicit IllegalStateException(const std::string& msg) : InvalidOperationException(msg) {}
};

}  // namespace core
