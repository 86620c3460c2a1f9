#pragma once

#include <string>
#include <string_view>

#include "base/value.h"

/// Files in the documents folder that are protected against editing: beside each lies a companion, named with "hash"
/// appended, that holds a keyed digest of its text.
namespace storageMod {

struct ReadResult {
    enum class Status { read, missing, damaged };

    Status status = Status::missing;
    Value value;
};

/// Saves a text as it is and anything else as JSON. An interrupted save is finished or undone by the next read.
void saveFile(const std::string& name, const Value& value);

/// A damaged file also shows the warning whose OK deletes it and quits; the caller must not write it back.
ReadResult readFile(const std::string& name, bool skipByteOrderMark = false);

bool verifyFile(const std::string& name, std::string_view text);
void createHashFile(const std::string& name, std::string_view text);

}  // namespace storageMod
