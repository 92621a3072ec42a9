// Failures of the program: each carries the exact text that the error report shows.
#pragma once

#include <stdexcept>
#include <string>

namespace plenora {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message) : std::runtime_error(message) {}
};

// A text that is not a number where one is needed.
class EConvertError : public Exception {
public:
    using Exception::Exception;
    static EConvertError notAFloat(const std::string &text)
    {
        return EConvertError("'" + text + "' is not a valid floating point value");
    }
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception("Floating point division by zero") {}
};

class EInvalidOp : public Exception {
public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

// A result too large to be held or shown.
class EOverflow : public Exception {
public:
    EOverflow() : Exception("Floating point overflow") {}
};

// The settings file could not be written.
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const std::string &path) : Exception("Unable to write to " + path) {}
};

} // namespace plenora
