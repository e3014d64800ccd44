/*
 * Records the field values of a class or object and later writes back those that differ, logging
 * the changes in one report. Record chooses which fields qualify, and Restore works through
 * exactly that list, so a field left out at recording is not touched later. The whole-module
 * methods repeat this for each class of the root module.
 */
#include "shell/modules/field_initializer.h"

#include "core/log.h"
#include "core/text/string_util.h"
#include "graphics/resource_manager.h"
#include "shell/application_manager.h"

namespace morvo {
namespace {

using reflection::Member;
using reflection::Type;

const std::list<Type>& GameTypes() { return reflection::Module::Open(ApplicationManager::ROOT_MODULE).types; }

String ReportLine(const Member& field, const std::any& current, const std::any& recorded) {
    const reflection::ValueKind& kind = *field.kind;
    return Concat(u'\n', StringUtil::FormatString(kind.name, 15, u' ', true), u" : ",
                  StringUtil::FormatString(field.name, 20, u' ', true), u" ( ",
                  kind.isArray ? u"" : kind.toText(current) + u" ⇒ ", kind.toText(recorded), u" )");
}

}  // namespace

Array<FieldInitializer::Data> FieldInitializer::Record(const Type& type, void* object) {
    Array<Data> records;
    for (const Member& field : type.fields) {
        if (!field.set || field.isStatic != (object == nullptr)) continue;
        std::any value = field.get(object);
        // A reference that is already set is left out, so Restore neither replaces nor disposes
        // what it points to.
        if (field.kind->isPlain || field.kind->isNull(value)) records.Add({&field, std::move(value)});
    }
    return records;
}

void FieldInitializer::Restore(const Type& type, void* object, const Array<Data>& records) {
    String report;
    int count = 0;
    for (const auto& [field, recorded] : records) {
        const std::any current = field->get(object);
        if (field->kind->equals(current, recorded)) continue;
        report += ReportLine(*field, current, recorded);
        // The pack was set since the recording, so it is disposed before the field lets go of it;
        // equal values, such as null against null, were skipped above.
        if (const auto* pack = std::any_cast<Ref<ResourceManager>>(&current)) (*pack)->Dispose();
        field->set(object, recorded);
        count++;
    }
    if (count > 0) Log::Info(Concat(u"[RESTORE FIELDS]  ", type.GetShortName(), u" (", count, u")", report));
}

void FieldInitializer::RestoreFields(const Type& type) {
    // A class without a record is skipped, where at would throw.
    if (IsBackupFields(type)) Restore(type, nullptr, staticFields_.at(&type));
}

void FieldInitializer::BackupAllFields() {
    for (const Type& type : GameTypes()) BackupFields(type);
    backupAssembly_ = true;
}

void FieldInitializer::RestoreAllFields() {
    for (const Type& type : GameTypes()) RestoreFields(type);
}

}  // namespace morvo
