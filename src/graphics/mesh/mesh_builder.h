#pragma once

#include <array>
#include <deque>
#include <span>
#include <vector>

#include "core/base.h"
#include "graphics/rectangle.h"
#include "host/graphics_device.h"

namespace morvo {

class Material;
class MeshManager;
class MeshRecord;

// Collects the triangles that one material gets in one mesh manager. Its memory is kept from paint to paint.
class MeshBuilder {
public:
    // As much as goes to the device in one call.
    struct Group {
        explicit Group(MeshManager& manager) : meshMan(manager) {}

        bool IsFull() const { return vertices.size() >= 60'000 || indices.size() >= 55'000; }
        void RemoveIndex(int index);
        // Applies the queued removals, and moves the records' entries along.
        void UpdateRemoveMesh(std::span<const Ref<MeshRecord>> records);

        MeshManager& meshMan;
        std::vector<host::Vertex> vertices;
        std::vector<int> indices;
        std::vector<int> removeIndices;  // positions in `indices`
        int head = 0;                    // the first vertex of the addition in progress
        bool change = false;
    };

    struct Layer {
        static constexpr float DEPTH_MAX = 1'498'976;

        int GetIndexCount() const;

        int layer;
        std::vector<Ref<Group>> groups;
        int currentGroup = 0;
    };

    MeshBuilder(MeshManager& meshMan, Ref<Material> material);

    void Reset();

    // An addition is ReadyAddition, its vertices, and then its indices, which count from its first vertex.
    void ReadyAddition();
    void AddVertex(host::Vertex vertex);
    void AddIndicies(std::span<const int> indices);
    void AddIndex(int index) { AddIndicies({&index, 1}); }
    void AddTriangleIndicies() { AddIndicies(std::span(QUAD_INDICES).first(3)); }
    void AddQuadIndicies() { AddIndicies(QUAD_INDICES); }

    // Whole additions. The corners run clockwise from the top left, and tv counts from the texture's bottom.
    void AddQuad(const std::array<host::Vertex, 4>& corners, const host::Color& color = {});
    void AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th, const host::Color& color = {});

    int GetTriangleCount() const;
    int GetVertexCount() const;
    bool HasVertexColor() const;

    static constexpr std::array<int, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};
    // Whether each addition lies a step nearer than the one before.
    static inline bool DepthStepEnable = true;

    const Ref<Material> material;
    std::deque<Layer> layers;  // in the order of their first use
    int emptyFrames = 0;

private:
    Layer& GetLayer();

    MeshManager& meshMan_;
    float depthScale_;  // applied to a vertex's own z
    float depthStep_;
    Layer* currentLayer_ = nullptr;
    Group* currentGroup_ = nullptr;
};

}  // namespace morvo
