/*
 * Turns exceptions into readable text and throws the faults that the base types report. FullTextOf
 * uses ToString for this family and a bare headline for other standard exceptions. ToString hands
 * an inner exception to TextOf, which comes back to FullTextOf, so a chain is written from the
 * outermost error to its root.
 */
#include "core/base/exceptions.h"

#include <typeinfo>

#include "core/base/type_name.h"
#include "core/language_service.h"

namespace morvo {
namespace {

// Rethrowing is how the object behind the pointer is reached. The pointer must not be null, so
// callers test it first.
String TextOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return FullTextOf(e);
    }
}

String Headline(const std::exception& error) {
    const String message = MessageOf(error);
    return message.empty() ? ClassNameOf(error) : Concat(ClassNameOf(error), u": ", message);
}

String AskForStoragePermission(StringView message) {
    const String request = u"権限：ストレージを許可して起動し直してください。<br>※ゲームの保存に必要となります。";
    return Concat(LanguageService::Get().Translate(request), u"<br>", message);
}

String OutsideText(int index, int size) { return Concat(u"index ", index, u" with size ", size); }

}  // namespace

// The message is stored as UTF-8, the form in which MessageOf reads what() back.
Exception::Exception(StringView message, std::exception_ptr inner) : utf8Message_(ToUtf8(message)), inner_(inner) {}

String Exception::ToString() const {
    return inner_ ? Concat(Headline(*this), u" ---> ", TextOf(inner_)) : Headline(*this);
}

String ClassNameOf(const std::exception& error) { return ShortNameOf(typeid(error)); }

String MessageOf(const std::exception& error) { return FromUtf8(error.what()); }

String FullTextOf(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ours ? ours->ToString() : Headline(error);
}

MorvoException::MorvoException(StringView message, StringView displayMessage, std::exception_ptr inner)
    : Exception(message, inner), displayMessage_(displayMessage) {}

NotPermitException::NotPermitException(PermissionType type, StringView message, StringView displayMessage,
                                       std::exception_ptr inner)
    : MorvoException(message, displayMessage, inner), type_(type) {}

// Without a display message, the player's text becomes the translated request followed by the
// message itself.
NotPermitException::NotPermitException(PermissionType type, StringView message, std::exception_ptr inner)
    : NotPermitException(type, message, AskForStoragePermission(message), inner) {}

// An inner exception's text replaces this one's own headline instead of following it.
String NotPermitException::ToString() const {
    return GetInnerException() ? TextOf(GetInnerException()) : MorvoException::ToString();
}

void ThrowNullReference() { throw NullReferenceException(); }
void ThrowDivideByZero() { throw DivideByZeroException(); }
void ThrowIndexOutOfRange(int index, int size) { throw IndexOutOfRangeException(OutsideText(index, size)); }
void ThrowArgumentOutOfRange(int index, int size) { throw ArgumentOutOfRangeException(OutsideText(index, size)); }
void ThrowListChanged() { throw InvalidOperationException(u"the list changed while it was walked"); }

}  // namespace morvo
