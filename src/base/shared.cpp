/*
 * Throws a std::logic_error naming the pointer type; __cxa_demangle allocates with malloc, hence
 * std::free, and a failed demangling leaves the raw name.
 */
#include "base/shared.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

void detail::throwEmpty(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : type.name()));
}
