#pragma once

#include <map>

#include "core/reflection/registry.h"

namespace morvo {

// Brings listed fields back to their start values: the first Execute for a target records them, every later one puts
// back those that have changed. It covers numbers, texts, arrays of them, and references that were null. No lock.
class FieldInitializer {
public:
    // The static fields of a class.
    static void Execute(const reflection::Type& type) {
        IsBackupFields(type) ? RestoreFields(type) : BackupFields(type);
    }
    static void BackupFields(const reflection::Type& type) { staticFields_[&type] = Record(type, nullptr); }
    static void RestoreFields(const reflection::Type& type);
    static bool IsBackupFields(const reflection::Type& type) { return staticFields_.contains(&type); }

    // The fields of an object, which its record keeps alive. Null is ignored.
    template <class T>
    static void Execute(const Ref<T>& object) {
        IsBackupFields(object) ? RestoreFields(object) : BackupFields(object);
    }
    template <class T>
    static void BackupFields(const Ref<T>& object) {
        if (!object) return;
        const reflection::Instance instance(object.get());
        instanceFields_[OwnerOf(object)] = Record(*instance.type, instance.address);
    }
    template <class T>
    static void RestoreFields(const Ref<T>& object) {
        if (!IsBackupFields(object)) return;
        const reflection::Instance instance(object.get());
        Restore(*instance.type, instance.address, instanceFields_.at(OwnerOf(object)));
    }
    template <class T>
    static bool IsBackupFields(const Ref<T>& object) {
        return object && instanceFields_.contains(OwnerOf(object));
    }

    // The static fields of every class of the game's module.
    static void ExecuteAll() { backupAssembly_ ? RestoreAllFields() : BackupAllFields(); }
    static void BackupAllFields();
    static void RestoreAllFields();
    static bool IsBackupAllFields() { return backupAssembly_; }

private:
    struct Data {
        Ptr<const reflection::Member> field;
        std::any value;
    };

    template <class T>
    static std::shared_ptr<void> OwnerOf(const Ref<T>& object) {
        return {object, reflection::Instance(object.get()).address};
    }
    static Array<Data> Record(const reflection::Type& type, void* object);
    static void Restore(const reflection::Type& type, void* object, const Array<Data>& records);

    static inline bool backupAssembly_ = false;
    static inline std::map<const reflection::Type*, Array<Data>> staticFields_;
    static inline std::map<std::shared_ptr<void>, Array<Data>> instanceFields_;
};

}  // namespace morvo
