#pragma once

#include "core/tables/lazyData.h"

/// A script module read as a `T` on first use, from a downloaded patch when there is one. A missing module is a fault
/// and reads as the defaults.
///
///     extern DataModule<ClientSetting> clientSetting;                     // header
///     DataModule<ClientSetting> clientSetting{"config.clientSetting"};    // source
///     clientSetting->btnScale
template <class T>
class DataModule : public tables::LazyData {
public:
    explicit DataModule(std::string dottedPath) : LazyData(Source::dataModule, std::move(dottedPath), &decode<T>) {}

    const T& get() const { return content<T>(); }
    const T& operator*() const { return get(); }
    const T* operator->() const { return &get(); }
};
