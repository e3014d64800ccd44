#pragma once

#include <exception>
#include <string>

#include "core/base/string.h"

namespace morvo {

// The root of our errors. A new kind is one line: `struct FooException : Exception { using Exception::Exception; };`
class Exception : public std::exception {
public:
    explicit Exception(StringView message = {}, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return utf8Message_.c_str(); }
    String GetMessage() const { return FromUtf8(utf8Message_); }
    std::exception_ptr GetInnerException() const { return inner_; }

    // The class name and the message, followed by those of the inner exception.
    virtual String ToString() const;

private:
    std::string utf8Message_;
    std::exception_ptr inner_;
};

// These work for any standard exception, ours or not.
String ClassNameOf(const std::exception& error);  // without its namespace
String MessageOf(const std::exception& error);
String FullTextOf(const std::exception& error);

// clang-format off
struct ArgumentException : Exception { using Exception::Exception; };
struct ArgumentNullException : ArgumentException { using ArgumentException::ArgumentException; };
struct ArgumentOutOfRangeException : ArgumentException { using ArgumentException::ArgumentException; };
struct ArithmeticException : Exception { using Exception::Exception; };
struct DivideByZeroException : ArithmeticException { using ArithmeticException::ArithmeticException; };
struct OverflowException : ArithmeticException { using ArithmeticException::ArithmeticException; };
struct FormatException : Exception { using Exception::Exception; };
struct IndexOutOfRangeException : Exception { using Exception::Exception; };
struct InvalidCastException : Exception { using Exception::Exception; };
struct InvalidOperationException : Exception { using Exception::Exception; };
struct NotSupportedException : Exception { using Exception::Exception; };
struct NullReferenceException : Exception { using Exception::Exception; };
struct ThreadInterruptedException : Exception { using Exception::Exception; };

struct IOException : Exception { using Exception::Exception; };
struct EOFException : IOException { using IOException::IOException; };
// A data file that is damaged or not our own.
struct IllegalFileException : IOException { using IOException::IOException; };
struct SignInException : IOException { using IOException::IOException; };
// clang-format on

// A failure that also carries a text meant for the player.
class MorvoException : public Exception {
public:
    explicit MorvoException(StringView displayMessage) : MorvoException(displayMessage, displayMessage) {}
    MorvoException(StringView message, StringView displayMessage, std::exception_ptr inner = nullptr);

    const String& GetDisplayMessage() const { return displayMessage_; }

private:
    String displayMessage_;
};

// The device refused access to something that the game needs.
class NotPermitException : public MorvoException {
public:
    enum class PermissionType { Storage };

    NotPermitException(PermissionType type, StringView message, StringView displayMessage, std::exception_ptr inner);
    // Tells the player which permission to grant.
    NotPermitException(PermissionType type, StringView message, std::exception_ptr inner);

    PermissionType GetType() const { return type_; }
    String ToString() const override;

private:
    PermissionType type_;
};

// Unwinds a worker thread at termination. It is no std::exception, so that no error handler can stop it.
struct ThreadAbort {};

// Kept out of line, so that the checks in the base types stay small.
[[noreturn]] void ThrowNullReference();
[[noreturn]] void ThrowDivideByZero();
[[noreturn]] void ThrowIndexOutOfRange(int index, int size);
[[noreturn]] void ThrowArgumentOutOfRange(int index, int size);
[[noreturn]] void ThrowListChanged();

}  // namespace morvo
