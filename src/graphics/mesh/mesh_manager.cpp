/*
 * Keeps one mesh builder per material, ordered by render queue, and flattens their layers into the
 * draw list layerMeshes_. A full paint runs from BeginMesh, which empties the builders and
 * records, to EndMesh, which rebuilds the list. After triangles were removed from a finished mesh,
 * EndAlterRender compacts the groups and rebuilds it instead. RenderMesh then draws the list and
 * can be repeated without a new paint. The list points into the builders' layers, so a builder's
 * entries must go before the builder does.
 */
#include "graphics/mesh_manager.h"

#include <algorithm>

#include "core/log.h"
#include "core/profiler.h"
#include "graphics/device.h"
#include "graphics/graphics.h"
#include "graphics/material.h"
#include "graphics/offscreen.h"
#include "graphics/screen_service.h"

namespace morvo {
namespace {

// Rectangles that do not meet give a size of 0: spans 0 to 10 and 20 to 25 have left 20 and right
// 10, and the width of -10 is raised to 0.
host::ClipRect Overlap(const host::ClipRect& a, const host::ClipRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// Makes the layer outweigh the queue: queue 3000 in layer 1 sorts as 103,000, behind the whole of
// layer 0. This holds while the queues themselves stay below 100,000.
constexpr int QUEUES_PER_DEPTH_LAYER = 100'000;
constexpr int MAX_EMPTY_FRAMES = 100;

using LayerMeshes = std::span<MeshManager::LayerMesh>;

// The larger of the first two keys that differ; none when all are equal.
std::optional<int> FindPivot(LayerMeshes list, int i, int j) {
    // Taking the larger key leaves at least one key below the pivot and one not below it. Both
    // parts of the split are then non-empty, and the sort must end. An empty range gives no pivot.
    for (int k = i + 1; k <= j; k++) {
        if (list[k].Queue != list[i].Queue) return std::max(list[i].Queue, list[k].Queue);
    }
    return std::nullopt;
}

// Moves the keys below `pivot` to the front, and returns where the others begin.
int Partition(LayerMeshes list, int i, int j, int pivot) {
    // Queues 3000, 2000, 2450 with pivot 3000 become 2450, 2000, 3000, and the result is 2. Equal
    // keys may change places.
    int left = i;
    for (int right = j; left <= right;) {
        while (left <= j && list[left].Queue < pivot) left++;
        while (right >= i && list[right].Queue >= pivot) right--;
        if (left < right) std::swap(list[left++], list[right--]);
    }
    return left;
}

// While a window covers the main screen, its materials are idle but will soon be wanted again.
bool IsMainWindowOnTop() { return ScreenService::Get().IsMainWindowOnTop(); }

void LogMesh(const MeshManager::LayerMesh& mesh) {
    const Ref<Image>& image = mesh.Material->GetImage();
    const String imageName = image ? image->GetName() : String();
    if (Log::IsLoggingDrawCall) {
        const Material& material = *mesh.Material;
        Log::AddLogDrawCall(Concat(material.GetRenderQueue(), u" ", material.GetShader()->name, u" ", imageName));
    }
    if (!Log::IsLoggingMesh) return;
    for (const auto& group : mesh.Layer->groups) {
        for (const host::Vertex& vertex : group->vertices) Log::AddLogMesh(imageName, vertex.x, vertex.y, vertex.z);
    }
}

}  // namespace

MeshManager::MeshManager(Graphics& g, Ptr<Offscreen> offscreen, bool dynamic)
    : graphics_(g), offscreen_(offscreen), dynamic_(dynamic) {}

Ref<MeshManager> MeshManager::CreateSibling() const { return MakeRef<MeshManager>(graphics_, offscreen_, dynamic_); }

// Depth

bool MeshManager::IsDepthScaled() const {
    // The main screen is scaled whenever its depth buffer has 16 bits or fewer; an offscreen must
    // also ask for it.
    return graphics_.GetDepthBits() <= 16 && (!offscreen_ || offscreen_->useLowDepthScaling_);
}

int MeshManager::GetDepthBack() const {
    // Divided here because SetDepth multiplies by the same factor afterwards. A depth of 0 with
    // `back` thus ends near twice GetDepthMax(), scaled or not.
    return IsDepthScaled() ? ToInt(-GetDepthMax() / Offscreen::GetLowDepthScaling()) : -GetDepthMax();
}

void MeshManager::SetDepth(int depth, bool back) {
    if (back) depth += GetDepthBack();
    if (IsDepthScaled()) depth = ToInt(Offscreen::GetLowDepthScaling() * depth);
    // Saves the nearest depth reached so far before the jump. A larger `depth` gives a smaller
    // CurrentDepth, which is nearer.
    frontDepth_ = std::min(frontDepth_, CurrentDepth);
    CurrentDepth = GetDepthMax() - depth;
}

// Builders

MeshBuilder& MeshManager::GetMeshBuilder(Material& material) {
    if (const auto found = meshList_.find(&material); found != meshList_.end()) return *found->second;
    // The new builder goes before the first one whose queue is not lower, which keeps the list
    // sorted. Among equal queues the newest comes first: a 3000 added to 2000, 3000 lands between
    // them.
    const auto place = std::ranges::find_if(sortedMeshList_, [&](const auto& builder) {
        return builder->material->GetRenderQueue() >= material.GetRenderQueue();
    });
    // The builder lives behind a unique_ptr, so the pointer in meshList_ stays valid when
    // insertions shift the list. The material must already be owned by a Ref.
    const auto added = sortedMeshList_.insert(place, std::make_unique<MeshBuilder>(*this, material.shared_from_this()));
    return *(meshList_[&material] = added->get());
}

template <class Predicate>
void MeshManager::RemoveBuilders(Predicate unwanted) {
    graphics_.ResetRenderCache();
    std::erase_if(sortedMeshList_, [&](const std::unique_ptr<MeshBuilder>& builder) {
        if (!unwanted(*builder)) return false;
        // Both the lookup and the draw list are cleaned while the builder still exists, since its
        // material is the key to both.
        meshList_.erase(builder->material.get());
        std::erase_if(layerMeshes_, [&](const LayerMesh& mesh) { return mesh.Material == builder->material; });
        return true;
    });
}

void MeshManager::RemoveInvalidMeshes() {
    RemoveBuilders([](const MeshBuilder& builder) { return builder.material->IsBroken(); });
}

void MeshManager::ExpireBuilders() {
    RemoveBuilders([](MeshBuilder& builder) {
        // The count is stepped inside the predicate, which erase_if applies exactly once per
        // builder. One triangle sets it back to 0, and the 100th empty call in a row removes the
        // builder.
        builder.emptyFrames = builder.GetTriangleCount() > 0 ? 0 : builder.emptyFrames + 1;
        return builder.emptyFrames >= MAX_EMPTY_FRAMES;
    });
}

void MeshManager::Clear() {
    RemoveBuilders([](const MeshBuilder&) { return true; });
}

bool MeshManager::CheckBrokenMesh() const {
    return std::ranges::any_of(sortedMeshList_, [](const auto& builder) { return builder->material->IsBroken(); });
}

bool MeshManager::HasTriangles() const {
    return std::ranges::any_of(sortedMeshList_, [](const auto& builder) { return builder->GetTriangleCount() > 0; });
}

template <class Action>
void MeshManager::ForEachGroup(Action action) {
    for (const auto& builder : sortedMeshList_) {
        for (const MeshBuilder::Layer& layer : builder->layers) {
            for (const auto& group : layer.groups) action(*group);
        }
    }
}

// Paints

void MeshManager::BeginMesh() {
    RemoveInvalidMeshes();
    for (const auto& builder : sortedMeshList_) builder->Reset();
    // The entries hold positions in groups that were just emptied. Without this, a record kept
    // elsewhere could delete triangles of the new paint.
    for (const auto& record : meshRecordList_) record->Dispose();
    meshRecordList_.clear();
    meshRecord_ = nullptr;
    CurrentDepthLayer = 0;
    // Additions step down from here, towards the viewer.
    CurrentDepth = frontDepth_ = MeshBuilder::Layer::DEPTH_MAX;
}

void MeshManager::EndMesh() {
    AlterStaticMesh = false;
    // Expiry comes before the list is rebuilt, while the builders still show what this paint gave
    // them.
    if (IsMainWindowOnTop()) ExpireBuilders();
    UpdateLayerMeshes();
}

void MeshManager::EndAlterRender() {
    AlterStaticMesh = false;
    // Carries out the removals queued by RemoveIndex. The list is rebuilt afterwards because a
    // layer may have lost its last index.
    ForEachGroup([&](MeshBuilder::Group& group) { group.UpdateRemoveMesh(meshRecordList_); });
    UpdateLayerMeshes();
}

void MeshManager::ClearChangeMarks() {
    ForEachGroup([](MeshBuilder::Group& group) { group.change = false; });
}

void MeshManager::UpdateLayerMeshes() {
    layerMeshes_.clear();
    bool severalLayers = false;
    for (const auto& builder : sortedMeshList_) {
        for (const MeshBuilder::Layer& layer : builder->layers) {
            if (layer.GetIndexCount() == 0) continue;
            const int queue = builder->material->GetRenderQueue() + layer.layer * QUEUES_PER_DEPTH_LAYER;
            layerMeshes_.push_back({builder->material, &layer, queue});
            severalLayers |= layer.layer != layerMeshes_.front().Layer->layer;
        }
    }
    // Within a single layer the builders' order is already the queue order. Skipping the sort also
    // keeps equal queues in place, which QuickSort does not promise.
    if (severalLayers) QuickSort(layerMeshes_, 0, std::ssize(layerMeshes_) - 1);
}

void MeshManager::QuickSort(std::span<LayerMesh> list, int i, int j) {
    while (const auto pivot = FindPivot(list, i, j)) {
        const int split = Partition(list, i, j, *pivot);
        // Recurses into the lower part and loops on the upper one, until the remaining keys are
        // equal.
        QuickSort(list, i, split - 1);
        i = split;
    }
}

// Drawing

void MeshManager::RenderMesh(const host::Matrix4& matrix) {
    const auto sample = Profiler::BeginSample(offscreen_ ? u"RenderMesh" : u"RenderMeshGL");
    // Starts empty, so the first layer drawn does not clear the depth buffer.
    std::optional<int> depthLayer;
    for (const LayerMesh& mesh : layerMeshes_) DrawLayerMesh(mesh, offscreen_ ? &matrix : nullptr, depthLayer);
}

void MeshManager::DrawLayerMesh(const LayerMesh& mesh, const host::Matrix4* matrix, std::optional<int>& depthLayer,
                                const std::optional<host::ClipRect>& area) const {
    host::GraphicsDevice& device = GetDevice();
    // Depths of different layers are not comparable, so the buffer is cleared between them and a
    // later layer covers an earlier one. The sort has put the meshes of a layer side by side, so
    // one clear per change is enough.
    if (depthLayer && *depthLayer != mesh.Layer->layer) device.Clear({.depth = true});
    depthLayer = mesh.Layer->layer;

    // This also zeroes the material's idle count, so a mesh that is drawn again without a new
    // paint keeps its materials in the cache.
    host::DrawCall call = mesh.Material->SetPass();
    // An image without a texture draws nothing, as its triangles would otherwise appear as a plain
    // shape.
    if (mesh.Material->GetImage() && !call.texture) return;
    call.matrix = matrix;
    graphics_.ApplyClip(call);
    // The area narrows the clip already in force and does not replace it.
    if (area) call.scissor = call.scissor ? Overlap(*call.scissor, *area) : *area;
    for (const auto& group : mesh.Layer->groups) {
        if (group->indices.empty()) continue;
        call.vertices = group->vertices;
        call.indices = group->indices;
        device.Draw(call);
    }
    if (Log::IsLoggingDrawCall || Log::IsLoggingMesh) LogMesh(mesh);
}

}  // namespace morvo
