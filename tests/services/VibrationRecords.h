/*
 * Small builders fill in the fields of a VibrationRecord that matter for its kind and leave the
 * rest at their defaults, so tests can compare whole records.
 */
#pragma once
// Expected records of the simulated vibrator, for the vibration tests.

#include <cstdint>
#include <vector>

#include "engine/platform/SimulatedVibrator.h"

namespace vibration_records {

using engine::VibrationRecord;
using Kind = VibrationRecord::Kind;

// 255 is the strongest amplitude Android accepts.
inline VibrationRecord OneShot(std::int64_t milliseconds, int amplitude = 255) {
  VibrationRecord r;
  r.kind = Kind::OneShot;
  r.milliseconds = milliseconds;
  r.amplitude = amplitude;
  return r;
}

inline VibrationRecord Length(std::int64_t milliseconds) {
  VibrationRecord r;
  r.kind = Kind::Length;
  r.milliseconds = milliseconds;
  return r;
}

// Plays once by default; a test for a repeating pattern overwrites repeat afterwards.
inline VibrationRecord Waveform(Kind kind, std::vector<std::int64_t> timings, std::vector<int> amplitudes) {
  VibrationRecord r;
  r.kind = kind;
  r.timings = std::move(timings);
  r.amplitudes = std::move(amplitudes);
  r.repeat = -1;
  return r;
}

}  // namespace vibration_records
