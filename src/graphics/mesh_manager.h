#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/base.h"
#include "graphics/mesh/mesh_builder.h"

namespace morvo {

class Graphics;
class Offscreen;

// The additions made while it was open, so that they can be taken out of a static layer again. It is void after its
// manager's next paint.
class MeshRecord {
public:
    struct Entry {
        std::weak_ptr<MeshBuilder::Group> group;
        int start;  // among the group's indices
        int length;
    };

    void Add(const Ref<MeshBuilder::Group>& group, int index, int length);
    // Queues the recorded triangles for removal; false when the record is void.
    bool Delete();
    void Dispose();
    void Combine(const MeshRecord& record);
    static Ref<MeshRecord> Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2);

    // Combined records share their entries, which move when earlier indices are removed.
    std::optional<std::vector<Ref<Entry>>> entries_{std::in_place};
};

// One drawing layer of a context: a mesh builder for each material, drawn in the order of depth layer and render
// queue. Every depth layer covers all lower ones; within one, a larger depth is nearer, and so is a later addition.
class MeshManager {
public:
    static constexpr int DEPTH_MAX = 1'500'000;

    // What one material has in one depth layer.
    struct LayerMesh {
        Ref<morvo::Material> Material;
        const MeshBuilder::Layer* Layer;
        int Queue;
    };

    MeshManager(Graphics& g, Ptr<Offscreen> offscreen, bool dynamic);
    MeshManager(const MeshManager&) = delete;
    MeshManager& operator=(const MeshManager&) = delete;
    // An empty manager for the same context.
    Ref<MeshManager> CreateSibling() const;

    static constexpr int GetDepthMin() { return -749'999; }
    static constexpr int GetDepthMax() { return 750'000; }
    // `back` moves the depth into the far half of the range.
    void SetDepth(int depth = 0, bool back = false);
    int GetDepthBack() const;
    // Returns to the nearest depth that this paint has reached.
    void SetDepthFront() { CurrentDepth = std::min(CurrentDepth, frontDepth_); }
    void SetDepthLayer(int layer) { CurrentDepthLayer = layer; }
    int GetDepthLayer() const { return CurrentDepthLayer; }

    MeshBuilder& GetMeshBuilder(Material& material);
    void BeginMesh();
    void EndMesh();
    // Ends a paint that added to the kept meshes, or removed from them.
    void EndAlterRender();
    void UpdateLayerMeshes();
    void ClearChangeMarks();
    bool HasTriangles() const;
    void RemoveInvalidMeshes();
    bool CheckBrokenMesh() const;
    void Clear();

    // The screen ignores the matrix.
    void RenderMesh(const host::Matrix4& matrix);
    // `depthLayer` is that of the mesh drawn before; when it changes, the depth buffer is cleared. An `area` keeps
    // the drawing inside it.
    void DrawLayerMesh(const LayerMesh& mesh, const host::Matrix4* matrix, std::optional<int>& depthLayer,
                       const std::optional<host::ClipRect>& area = std::nullopt) const;
    const std::vector<LayerMesh>& GetLayerMeshes() const { return layerMeshes_; }
    // By Queue. It is not stable, but it fixes the order of equal keys on every platform.
    static void QuickSort(std::span<LayerMesh> list, int i, int j);

    bool IsDynamic() const { return dynamic_; }
    Graphics& GetGraphics() const { return graphics_; }
    Ptr<Offscreen> GetOffscreen() const { return offscreen_; }

    float CurrentDepth = MeshBuilder::Layer::DEPTH_MAX;  // the z of following vertices; smaller is nearer
    int CurrentDepthLayer = 0;
    bool AlterStaticMesh = false;  // removals are queued
    Ref<MeshRecord> meshRecord_;
    std::vector<Ref<MeshRecord>> meshRecordList_;

private:
    bool IsDepthScaled() const;
    void ExpireBuilders();
    template <class Predicate>
    void RemoveBuilders(Predicate unwanted);
    template <class Action>
    void ForEachGroup(Action action);

    Graphics& graphics_;
    Ptr<Offscreen> offscreen_;
    bool dynamic_;
    float frontDepth_ = MeshBuilder::Layer::DEPTH_MAX;
    std::unordered_map<const Material*, MeshBuilder*> meshList_;
    std::vector<std::unique_ptr<MeshBuilder>> sortedMeshList_;  // by render queue, the newest first among equals
    std::vector<LayerMesh> layerMeshes_;
};

}  // namespace morvo
