// MorvoPlugin: toasts, dialogs and text entry.

#include "core/log.h"
#include "core/math/numbers.h"
#include "core/text/string_util.h"
#include "graphics/application_service.h"
#include "graphics/device.h"
#include "platform/device_call.h"
#include "platform/editor_dialog.h"
#include "platform/morvo_plugin.h"

namespace morvo {
namespace {

using host::Plugin;

// The editor asks only once the result is wanted, so it remembers the question. UI thread only.
Plugin::InputRequest startedInput;

Plugin::InputResult AskInEditor(const Plugin::InputRequest& request) {
    const auto answer =
        EditorDialog::ShowEngineDialog({u"input", request.title, request.text, request.positive, request.negative});
    if (answer.Size() < 2) return {};
    return {answer[0].has_value(), answer[1].value_or(u"")};
}

int ShowEditorDialog(int type, const String& title, const String& message, const String& buttons) {
    Array<String> arguments{u"dialog", Concat(type), title, message};
    Array<String> withButtons = arguments;
    withButtons.Add(buttons);
    auto answer = EditorDialog::ShowEngineDialog(buttons.empty() ? arguments : withButtons);
    if (answer.IsEmpty()) answer = EditorDialog::ShowEngineDialog(arguments);
    return JInteger::ParseInt(answer[0].value_or(u""));
}

bool IsIPhoneBuild() { return Config::APPLI_TYPE == Config::APPLITYPE_IPHONE && !Config::ENGINE_EDITOR; }

// For calls that stop the frames for as long as the player likes.
template <class Call>
auto RunBlocking(Call call) {
    return OnUiThread([&] {
        ApplicationService::Get().Deactivate();
        return call();
    });
}

}  // namespace

void MorvoPlugin::ShowToast(const String& text, int duration) {
    if (!Config::IsDeviceBuild()) Log::Info(text);
    TellDevice(&Plugin::ShowToast, text, duration);
}

int MorvoPlugin::ShowDialog(int type, const String& title, const String& message, const String& buttons) {
    return RunBlocking([&] {
        if (Config::GUI_DIALOG) return -1;
        if (!Config::IsDeviceBuild()) return ShowEditorDialog(type, title, message, buttons);
        return CallPlugin(&Plugin::ShowDialog, type, title, message, ToHostList(StringUtil::Split(buttons, u",")));
    });
}

MorvoPlugin::InputResult MorvoPlugin::ShowFepPanel(const String& title, const String& text, int mode,
                                                   const String& positive, const String& negative, int maxLength) {
    return RunBlocking([&] {
        if (Config::GUI_INPUTPANEL) throw Exception(u"\t\t<<< DA ME DEATH >>>\tCustom Keyboard Change! [A]\t\t");
        const Plugin::InputRequest request{title, text, mode, positive, negative, maxLength};
        if (Config::IsDeviceBuild()) return CallPlugin(&Plugin::ShowInputPanel, request);
        return IsIPhoneBuild() ? InputResult{true, text} : AskInEditor(request);
    });
}

void MorvoPlugin::StartFepPanel(const String& title, const String& text, int mode, const String& positive,
                                const String& negative, int maxLength) {
    OnUiThread([&] {
        startedInput = {title, text, mode, positive, negative, maxLength};
        if (Config::GUI_INPUTPANEL) {
            ApplicationService::Get().StartGuiInput(title, text, mode, positive, negative);
        } else {
            TellDevice(&Plugin::StartInputPanel, startedInput);
        }
    });
}

bool MorvoPlugin::IsFepPanelFinish() {
    if (!Config::GUI_INPUTPANEL) return AskDevice(true, &Plugin::IsInputPanelFinish);
    return OnUiThread([] { return ApplicationService::Get().IsGuiInputEnded(); });
}

MorvoPlugin::InputResult MorvoPlugin::GetFepPanelResult() {
    return OnUiThread([] {
        if (Config::GUI_INPUTPANEL) {
            return ApplicationService::Get().GetGuiInputResult() == INPUT_IDOK
                       ? InputResult{true, ApplicationService::Get().GetGuiInputText()}
                       : InputResult{};
        }
        return Config::IsDeviceBuild() ? CallPlugin(&Plugin::GetInputPanelResult) : AskInEditor(startedInput);
    });
}

String MorvoPlugin::ImeOnBlock(const String& text, int /*displayMode*/, int inputMode) {
    return RunBlocking([&] {
        if (Config::IsDeviceBuild()) {
            const InputResult result =
                CallPlugin(&Plugin::ShowInputPanel, Plugin::InputRequest{{}, text, inputMode, {}, {}, 0});
            return result.confirmed ? result.text : text;
        }
        const auto answer = EditorDialog::ShowEngineDialog({u"ime", text});
        return answer.IsEmpty() ? text : answer[0].value_or(text);
    });
}

}  // namespace morvo
