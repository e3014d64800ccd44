#pragma once

#include <cstdint>
#include <optional>

#include "core/base.h"

namespace morvo {

class InputStream;
class OutputStream;
class Property;

// What every kind of save record offers: byte sections, and a way to become bytes or a Property.
class PropertyBase {
public:
    static constexpr int TYPE_PRO = 0;
    static constexpr int TYPE_INT = 1;
    static constexpr int TYPE_LNG = 2;
    static constexpr int TYPE_STR = 3;
    static constexpr int TYPE_BIN = 4;
    static constexpr int TYPE_END = 5;

    virtual ~PropertyBase() = default;
    virtual Bytes ToByteArray() const = 0;
    virtual Property ToProperty() const = 0;

    static int GetTypeNum() { return TYPE_END; }
    static std::optional<String> GetTypeTag(int type);

    Array<Bytes> bins;
};

// The unit of every save: five typed arrays. Loading keeps the length of each array that has one, so a record built
// from today's defaults can load an older or a newer save; an empty array takes the stored length.
class Property : public PropertyBase {
public:
    Property() = default;
    Property(Array<Property> nested, Array<int> intValues, Array<std::int64_t> longValues, Array<String> texts,
             Array<Bytes> sections);

    void SetData(Array<Property> data) { pros = std::move(data); }
    void SetData(Array<int> data) { ints = std::move(data); }
    void SetData(Array<std::int64_t> data) { lngs = std::move(data); }
    void SetData(Array<String> data) { strs = std::move(data); }
    void SetData(Array<Bytes> data) { bins = std::move(data); }
    int Size(int type) const;
    // Empties every byte section, keeping their number.
    void DisposeBin();

    Bytes ToByteArray() const override;
    void ToByteArray(OutputStream& os) const;
    Property ToProperty() const override { return *this; }
    void Load(const Bytes& data);
    void Load(InputStream& stream);
    // As Load, but the data may end after any section.
    void Load_iOS_OLD(const Bytes& data);
    void Load_iOS_OLD(InputStream& stream);

    Array<Property> pros;
    Array<int> ints;
    Array<std::int64_t> lngs;
    Array<String> strs;
};

}  // namespace morvo
