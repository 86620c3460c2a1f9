#pragma once

/// How our own account screens begin.
enum class EntryMode { loginScreen = 0, quickStart = 1, automatic = 2 };
