#pragma once
#include <stdexcept>
#include <string>

namespace qv::vb {

// A conversion that cannot give a value (overflow, not a number).
class VbError : public std::runtime_error {
public:
    explicit VbError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qv::vb
