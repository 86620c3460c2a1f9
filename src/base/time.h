#pragma once

#include <chrono>

/// A span of time. Any chrono literal converts to it: `300ms`, `1.5s`.
using Millis = std::chrono::duration<double, std::milli>;

using namespace std::chrono_literals;
