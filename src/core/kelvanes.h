#pragma once
// Kelvanes: the game's static helper library, in one include.
//
// Helpers are free functions of namespace core::Kelvanes, an inline namespace,
// so core::toInt and core::Kelvanes::toInt name the same function. Each takes
// its receiver (the collection, text or value it works on) first.
//
//   kelvanes_seq.h          Seq<T>, the lazy sequence, and seqOf
//   kelvanes_collections.h  builders, copies, in-place helpers, text maps
//   kelvanes_sequences.h    lazy transforms, forEach, shuffled
//   kelvanes_text.h         cutting, testing and joining texts, paths, print
//   kelvanes_numbers.h      number parsing, bounds, ordinal suffixes
//   composite_format.h      format("{0:F1}", ...)
//   dates.h                 DateTime and the digit forms of dates
//   game_time.h             frames, seconds and "MM:SS"
//   diag_log.h              the diagnostic log seam
// The bilingual time and date texts are in system/time_texts.h.
#include "core/composite_format.h"
#include "core/dates.h"
#include "core/diag_log.h"
#include "core/game_time.h"
#include "core/kelvanes_collections.h"
#include "core/kelvanes_numbers.h"
#include "core/kelvanes_seq.h"
#include "core/kelvanes_sequences.h"
#include "core/kelvanes_text.h"
