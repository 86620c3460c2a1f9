/*
 * Decodes a handle's source and keeps the result until `sourcesChanged` raises the shared counter;
 * the next access then compares sources and decodes again only if they differ.
 */
#include "core/tables/lazyData.h"

#include "base/fault.h"
#include "core/tables/getSettingMod.h"
#include "core/updater/loaderMod.h"

namespace tables {
namespace {

// Starts above a handle's initial `checkedAt_` of 0, so its first access looks at the source.
std::uint64_t generation = 1;

}  // namespace

LazyData::LazyData(Source source, std::string name, Decoder decoder)
    : source_(source), name_(std::move(name)), decoder_(decoder) {}

LazyData::~LazyData() = default;

const std::shared_ptr<const void>& LazyData::current() const {
    if (checkedAt_ != generation) {
        auto source = source_ == Source::designTable ? getSettingMod::getTable(name_) : loaderMod::require(name_);
        // A missing source equals the initial empty `decodedFrom_`, hence the separate test of
        // `decoded_`.
        if (!decoded_ || source != decodedFrom_) {
            if (!source) fault::record("missing data module " + name_);
            decoded_ = source ? decoder_(*source) : decoder_(Value());
            decodedFrom_ = std::move(source);
        }
        checkedAt_ = generation;
    }
    return decoded_;
}

void sourcesChanged() {
    ++generation;
}

}  // namespace tables
