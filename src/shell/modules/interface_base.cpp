/*
 * Places a service on a host object and fills it in stages. Instantiate finds or creates the
 * object and attaches a service if it carries none; OnCreate then runs at once and HostStart
 * later, from a routine. Packaged text is parsed into non-public fields, and InitField pushes
 * marked fields on into properties or accessor setters, one group at creation and the rest at the
 * start.
 */
#include "shell/modules/interface_base.h"

#include <charconv>

#include "core/config.h"
#include "core/geometry/rect.h"
#include "core/log.h"
#include "core/text/string_util.h"
#include "graphics/graphics.h"
#include "host/files.h"
#include "host/host.h"
#include "host/regex.h"
#include "text/scan.h"

namespace morvo {
namespace {

using reflection::Member;

constexpr const char16_t* FRAMEWORK_OBJECT = u"MorvoFramework";

template <class Number>
Number ParseNumber(StringView text) {
    // from_chars takes no leading plus, so one is cut off: the test yields 1 or 0 as the start
    // position. Commas are dropped for floating types only, so "1,234.5" reads as 1234.5 while
    // "1,234" as an int is refused below.
    std::string digits = ToUtf8(text.substr(text.starts_with(u'+')));
    if (std::is_floating_point_v<Number>) std::erase(digits, ',');
    Number number{};
    const char* const last = digits.data() + digits.size();
    // Plain figures only: a float written with an exponent is no number here.
    const auto [end, error] = [&] {
        if constexpr (std::is_floating_point_v<Number>) {
            return std::from_chars(digits.data(), last, number, std::chars_format::fixed);
        } else {
            return std::from_chars(digits.data(), last, number);
        }
    }();
    // Figures must fill the whole text: "12px" stops at p and "1e5" at e, and both throw. The
    // string's closing null makes reading *end valid when all of it was used.
    if (error != std::errc() || *end != '\0') throw FormatException(Concat(text, u" is no number"));
    return number;
}

bool ParseBool(StringView text) {
    if (scan::EqualsIgnoreCase(text, u"False")) return false;
    if (!scan::EqualsIgnoreCase(text, u"True")) throw FormatException(Concat(text, u" is no truth value"));
    return true;
}

RectF ParseRect(StringView text) {
    const auto pattern = uR"(x\s*:\s*([0-9.]+).*y\s*:\s*([0-9.]+).*width\s*:\s*([0-9.]+).*height\s*:\s*([0-9.]+))";
    const auto groups = host::Get().GetRegex().Compile(pattern)->Find(text).value().groups;
    const auto at = [&](int group) { return ParseNumber<float>(groups[group]); };
    return {at(1), at(2), at(3), at(4)};
}

std::any Parse(std::type_index type, StringView text) {
    if (type == typeid(int)) return ParseNumber<int>(text);
    if (type == typeid(std::int64_t)) return ParseNumber<std::int64_t>(text);
    if (type == typeid(float)) return ParseNumber<float>(text);
    if (type == typeid(double)) return ParseNumber<double>(text);
    if (type == typeid(bool)) return ParseBool(text);
    if (type == typeid(String)) return String(text);
    if (type == typeid(RectF)) return ParseRect(text);
    // The number is a signed int, so a colour with a high alpha is written negative: -1 is opaque
    // white.
    if (type == typeid(host::Color)) return Graphics::ArgbToColor(ParseNumber<int>(text));
    throw NotSupportedException(u"un suppoerted type");
}

void Assign(const reflection::Instance& service, StringView line) {
    const StringView name = scan::Before(line, u'=');
    const auto field = std::ranges::find_if(service.type->fields, [&](const Member& member) {
        return member.name == scan::Trim(name) && !member.isStatic && member.access == reflection::Access::NonPublic;
    });
    // A line without an equals sign leaves name equal to line; that includes a blank one.
    if (name == line || field == service.type->fields.end()) throw FormatException(Concat(u"No field for: ", line));
    field->set(service.address, Parse(field->kind->type, scan::Trim(line.substr(name.size() + 1))));
}

String PropertyNameOf(StringView field) {
    if (field.ends_with(u'_')) field.remove_suffix(1);
    return Concat(scan::ToUpper(field.substr(0, 1)), field.substr(1));
}

// The host creates it at once and starts it with the next frame.
void Attach(host::Object& object, const Ref<HostService>& service) {
    object.behaviours.push_back(service);
    service->OnCreate();
    // The first run finds due false, sets it and returns true to be called again; the second
    // starts the service and returns false. The captured reference keeps the service alive until
    // then.
    host::Get().GetEngine().StartRoutine([service, due = false]() mutable {
        if (due) service->HostStart();
        return !std::exchange(due, true);
    });
}

}  // namespace

// MorvoSoundInterface becomes Sound, which is also the name its host object is found by.
String HostService::NameOf(const reflection::Type& type) {
    return host::Get().GetRegex().Compile(u"Morvo([a-zA-Z0-9]+)Interface")->Replace(type.GetShortName(), u"$1");
}

Ptr<host::Object> HostService::FindObject(const reflection::Type& type) {
    return host::Get().GetEngine().FindObject(NameOf(type));
}

host::Object& HostService::Instantiate(const reflection::Type& type, const std::function<Ref<HostService>()>& make) {
    host::Engine& engine = host::Get().GetEngine();
    const host::Object* parent = nullptr;
    if (scan::Contains(type.fullName, u"framework")) {
        parent = engine.FindObject(FRAMEWORK_OBJECT);
        if (!parent) parent = &engine.CreateObject(FRAMEWORK_OBJECT, nullptr);
    }
    const Ptr<host::Object> known = FindObject(type);
    host::Object& object = known ? *known : engine.CreateObject(NameOf(type), parent);
    // An object that already carries a behaviour gets no second service, so a repeated call just
    // returns it.
    if (object.behaviours.empty()) {
        const Ref<HostService> service = make();
        Attach(object, service);
        // Runs after OnCreate, so packaged values win over what Init put into the same fields, and
        // the fields pushed at the start carry them.
        if (known) service->LoadSerializedObjects();
    }
    return object;
}

void HostService::OnCreate() {
    if (std::exchange(initialized_, true)) return;
    if (!Config::ENGINE_EDITOR) LoadSerializedObjects();
    Init();
}

void HostService::HostStart() {
    if (!initialized_) LoadSerializedObjects();
    InitField(false);
}

void HostService::LoadSerializedObjects() {
    const reflection::Instance self(this);
    const auto asset = host::Get().GetFiles().ReadAsset(u"SerializedObjects/" + self.type->GetShortName());
    if (!asset) return;
    const String text = StringUtil::GetString(Bytes(asset->begin(), asset->end()));
    for (StringView line : scan::Cut(text, u'\n')) {
        // Caught line by line, so a bad entry is logged and the others still take effect.
        try {
            Assign(self, line);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
}

void HostService::InitField(bool onCreate) {
    const reflection::Instance self(this);
    const auto& properties = self.type->properties;
    const Array<MorvoFrameworkFieldAccessor> accessors = GetFieldAccessor();
    for (const Member& field : self.type->fields) {
        const auto* mark = std::any_cast<MorvoFrameworkFieldAttribute>(&field.attribute);
        if (!mark || mark->OnCreate != onCreate) continue;
        const String name = PropertyNameOf(field.name);
        const auto property = std::ranges::find(properties, name, &Member::name);
        // Looked up by the field's own name, "speed_", whereas the property is sought as "Speed".
        // A property wins if both exist, and an accessor without a setter is passed over silently.
        const auto accessor = std::ranges::find(accessors, field.name, &MorvoFrameworkFieldAccessor::Name);
        if (property != properties.end()) {
            property->set(self.address, field.get(self.address));
        } else if (accessor == accessors.end()) {
            Log::Error(Concat(u"プロパティ「", name, u"」が見つかりません"));
        } else if (accessor->SetMethod) {
            accessor->SetMethod(field.get(self.address));
        }
    }
}

Array<MorvoFrameworkFieldAccessor> HostService::GetFieldAccessor() {
    // Emptied first, as OnInitFieldAccessor adds its entries anew on each call and they would
    // otherwise pile up.
    fieldAccessors_.Clear();
    OnInitFieldAccessor();
    return fieldAccessors_;
}

}  // namespace morvo
