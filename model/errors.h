// Failures of the program: each carries the exact text that the error report
// shows, in UTF-8 (a path is UTF-8 already; 8-bit texts are converted).
#pragma once

#include "save/save_failure.h"
#include "translatable.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace plenora {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string &message, std::string details = {})
        : std::runtime_error(message), message_(message), details_(std::move(details))
    {}
    // A message made from an English text with one place, %1, for `argument`,
    // so the user interface can show the text in the user's language.
    Exception(const char *text, const std::string &argument, std::string details)
        : Exception(fillPlaces(text, argument), std::move(details))
    {
        text_ = text;
        argument_ = argument;
    }

    // The whole text, even past a NUL character, which what() stops at.
    const std::string &message() const { return message_; }
    // What the report shows on request beside the message (the system's
    // reason for a failure); empty when there is nothing more to say.
    const std::string &details() const { return details_; }
    // The English text the message was made from ("Unable to write to %1"),
    // for translation; null for a message given whole.
    const char *text() const { return text_; }
    // What %1 stands for in text().
    const std::string &argument() const { return argument_; }
    // The English sentence the details were made from (%1 and %2 for
    // detailsArguments()), for translation; null for details given whole.
    const char *detailsText() const { return detailsText_; }
    const std::pair<std::string, std::string> &detailsArguments() const { return detailsArguments_; }

protected:
    void setDetailsText(const char *text, std::pair<std::string, std::string> arguments)
    {
        detailsText_ = text;
        detailsArguments_ = std::move(arguments);
    }

private:
    std::string message_;
    std::string details_;
    const char *text_ = nullptr;
    std::string argument_;
    const char *detailsText_ = nullptr;
    std::pair<std::string, std::string> detailsArguments_;
};

// An 8-bit text of the settings file as the adjust panel shows it: each byte
// is the Latin-1 character of its code.
inline std::string latin1ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// A text that is not a number where one is needed.
class NotANumberError : public Exception {
public:
    using Exception::Exception;
    // The text is a relative weight's 8-bit text from the settings file.
    static NotANumberError notAFloat(std::string_view text)
    {
        return NotANumberError(translatable("Errors", "'%1' is not a valid floating point value"), latin1ToUtf8(text),
                               {});
    }
};

class DivisionByZeroError : public Exception {
public:
    DivisionByZeroError() : Exception(translatable("Errors", "Floating point division by zero"), {}, {}) {}
};

class InvalidOperationError : public Exception {
public:
    InvalidOperationError() : Exception(translatable("Errors", "Invalid floating point operation"), {}, {}) {}
};

// A result too large to be held or shown.
class OverflowError : public Exception {
public:
    OverflowError() : Exception(translatable("Errors", "Floating point overflow"), {}, {}) {}
};

// The settings file could not be written; the details say why, in the file
// layer's words: the step, the file and the system's reason.
class SettingsWriteError : public Exception {
public:
    explicit SettingsWriteError(const std::string &path, const fileplatform::SaveFailure &failure = {})
        : Exception(translatable("Errors", "Unable to write to %1"), path, failure.sentence ? failure.text() : ""),
          busy_(failure.busy)
    {
        if (failure.sentence)
            setDetailsText(failure.sentence, {failure.path, failure.reason});
    }
    // The save gave up because another save of the file held it the whole
    // wait: nothing was lost, the other save's text is there. For the tests
    // alone, which tell a busy save from a lost one; the program reports
    // both alike.
    bool busy() const { return busy_; }

private:
    bool busy_;
};

} // namespace plenora
