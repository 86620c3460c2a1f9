#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/record.h"
#include "base/shared.h"

namespace tables {

/// What the typed handles share: decoding on first use, and again when the source has been replaced. An earlier
/// decoding stays alive while a row of it is held (`row`), so a held row never dangles.
class LazyData {
public:
    LazyData(const LazyData&) = delete;
    LazyData& operator=(const LazyData&) = delete;

    const std::string& name() const { return name_; }

protected:
    enum class Source { dataModule, designTable };
    using Decoder = std::shared_ptr<const void> (*)(const Value&);

    LazyData(Source source, std::string name, Decoder decoder);
    ~LazyData();

    /// Only the file that defines a handle names this, so only that file pays for compiling the decoder.
    template <class T>
    static std::shared_ptr<const void> decode(const Value& value) {
        return std::make_shared<T>(record::read<T>(value));
    }

    template <class T>
    const T& content() const {
        return *static_cast<const T*>(current().get());
    }

    /// A row of the current content, which keeps that content alive.
    template <class RowType>
    Ref<const RowType> row(const RowType* pointer) const {
        return {current(), pointer};
    }

private:
    const std::shared_ptr<const void>& current() const;

    Source source_;
    std::string name_;
    Decoder decoder_;
    mutable std::uint64_t checkedAt_ = 0;
    mutable Shared<const Value> decodedFrom_;
    mutable std::shared_ptr<const void> decoded_;
};

/// Makes every handle look at its source again.
void sourcesChanged();

}  // namespace tables
