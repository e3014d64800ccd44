#include <array>
#include <vector>

#include "core/config.h"
#include "core/jsystem.h"
#include "core/log.h"
#include "storage/bit_array_streams.h"
#include "storage/codecs.h"
#include "storage/stream_util.h"

namespace morvo {
namespace {

constexpr int NONE = -1;
constexpr int BYTE_VALUES = 256;
constexpr int HEADER_SIZE = 4;
constexpr int MAX_DEPTH = 256;

// Children are positions in the tree's array. Bit 0 leads left, bit 1 right.
struct Node {
    int left = NONE;
    int right = NONE;
    std::int64_t weight = 0;
    std::uint8_t value = 0;

    bool IsLeaf() const { return left == NONE; }
};

// The root is the last node.
using Tree = Array<Node>;

// Logs how long each phase took.
class PhaseTimer {
public:
    void Finish(StringView label) {
        const std::int64_t now = Now();
        if (IsOn()) Log::Info(Concat(label, now - begin_));
        begin_ = now;
    }

private:
    static bool IsOn() { return Config::PRINT && Config::LOG_COMPRESS; }
    static std::int64_t Now() { return IsOn() ? JSystem::CurrentTimeMillis() : 0; }

    std::int64_t begin_ = Now();
};

// Of equal weights the last is taken. Servers and stored data expect exactly the tree that this gives.
int TakeLightest(const Tree& tree, std::vector<int>& open) {
    auto lightest = open.begin();
    for (auto it = open.begin(); it != open.end(); ++it) {
        if (tree[*it].weight <= tree[*lightest].weight) lightest = it;
    }
    const int node = *lightest;
    open.erase(lightest);
    return node;
}

Tree BuildTree(const Bytes& data) {
    FixedArray<int, BYTE_VALUES> weights{};
    for (std::uint8_t byte : data) weights[byte]++;

    Tree tree;
    std::vector<int> open;
    const auto add = [&](const Node& node) {
        open.push_back(tree.Size());
        tree.Add(node);
    };
    for (int value = 0; value < BYTE_VALUES; value++) {
        if (weights[value] > 0) add({.weight = weights[value], .value = static_cast<std::uint8_t>(value)});
    }
    // A lone value hangs on both sides of the root, so that it still has a code.
    if (open.size() == 1) open.push_back(open.front());
    while (open.size() > 1) {
        const int right = TakeLightest(tree, open);
        const int left = TakeLightest(tree, open);
        add({.left = left, .right = right, .weight = tree[left].weight + tree[right].weight});
    }
    return tree;
}

class Encoder {
public:
    // Also learns the code of each leaf. `path` leads from the root to `index`.
    void WriteTree(const Tree& tree, int index, const Array<bool>& path = {}) {
        const Node& node = tree[index];
        if (node.IsLeaf()) {
            bits_.Write(1);
            for (int bit = 0; bit < 8; bit++) bits_.Write(node.value >> bit);
            if (codes_[node.value].IsEmpty()) codes_[node.value] = path;
            return;
        }
        for (bool right : {false, true}) {
            Array<bool> longer = path;
            longer.Add(right);
            bits_.Write(0);
            WriteTree(tree, right ? node.right : node.left, longer);
        }
    }

    void WriteValue(std::uint8_t value) {
        for (bool bit : codes_[value]) bits_.Write(bit);
    }

    Bytes Finish() {
        ByteArrayOutputStream os;
        StreamUtil::WriteInt(os, bits_.BitCount());
        StreamUtil::Write(os, bits_.ToByteArray());
        return os.ToByteArray();
    }

private:
    BitArrayOutputStream bits_;
    std::array<Array<bool>, BYTE_VALUES> codes_;
};

class Decoder {
public:
    explicit Decoder(const Bytes& data)
        : bitsLeft_(EncodeUtil::ByteAryToInt(data, true)), bits_(data, HEADER_SIZE), root_(ReadNode(0)) {
        if (tree_[root_].IsLeaf() || bitsLeft_ < 0) Fail();
    }

    bool HasMore() const { return bitsLeft_ > 0; }

    std::uint8_t ReadValue() {
        int index = root_;
        while (!tree_[index].IsLeaf()) {
            index = ReadBit() ? tree_[index].right : tree_[index].left;
            if (index == NONE) Fail();
        }
        return tree_[index].value;
    }

private:
    [[noreturn]] static void Fail() { throw IOException(u"Compressor: damaged data"); }

    bool ReadBit() {
        const int bit = bits_.Read();
        if (bit < 0) Fail();
        bitsLeft_--;
        return bit;
    }

    int ReadNode(int depth) {
        if (depth > MAX_DEPTH) Fail();
        Node node;
        if (ReadBit()) {
            for (int bit = 0; bit < 8; bit++) node.value |= ReadBit() << bit;
        } else {
            node.left = ReadNode(depth + 1);
            if (!ReadBit()) node.right = ReadNode(depth + 1);
        }
        tree_.Add(node);
        return tree_.Size() - 1;
    }

    std::int64_t bitsLeft_;
    BitArrayInputStream bits_;
    Tree tree_;
    int root_;
};

}  // namespace

Bytes Compressor::Compress(const Bytes& data) {
    if (data.IsEmpty()) return data;
    PhaseTimer timer;
    const Tree tree = BuildTree(data);
    timer.Finish(u"符号化時間=");
    Encoder encoder;
    encoder.WriteTree(tree, tree.Size() - 1);
    for (std::uint8_t byte : data) encoder.WriteValue(byte);
    timer.Finish(u"圧縮時間=");
    return encoder.Finish();
}

Bytes Compressor::Expand(const Bytes& data) {
    if (data.IsEmpty()) return data;
    PhaseTimer timer;
    Decoder decoder(data);
    Bytes expanded;
    while (decoder.HasMore()) expanded.Add(decoder.ReadValue());
    timer.Finish(u"解凍時間=");
    return expanded;
}

}  // namespace morvo
