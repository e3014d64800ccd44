/*
 * Gathers the vertices and indices of one material, split by depth layer and then into groups of
 * limited size. ReadyAddition picks the layer and group and moves the depth, and the vertices and
 * indices that follow go there. An active MeshRecord notes the index range of each addition.
 * RemoveIndex queues positions from such ranges, and UpdateRemoveMesh later compacts the group and
 * shifts the entries that point into it.
 */
#include "graphics/mesh/mesh_builder.h"

#include <algorithm>

#include "graphics/graphics.h"
#include "graphics/material.h"
#include "graphics/mesh_manager.h"

namespace morvo {
namespace {

// A coarse depth buffer needs wide steps to tell neighbouring additions apart.
constexpr float COARSE_DEPTH_SCALE = 1024;
constexpr float FINE_DEPTH_SCALE = 1.5f;
// The step is 1024 * 0.105, about 107.5, for the coarse scale and about 0.16 for the fine one.
constexpr float STEP_PER_SCALE = 0.105f;

float GetDepthScale(const MeshManager& meshes) {
    return meshes.GetOffscreen() && meshes.GetGraphics().GetDepthBits() > 16 ? FINE_DEPTH_SCALE : COARSE_DEPTH_SCALE;
}

}  // namespace

MeshBuilder::MeshBuilder(MeshManager& meshMan, Ref<Material> material)
    : material(std::move(material)),
      meshMan_(meshMan),
      depthScale_(GetDepthScale(meshMan)),
      depthStep_(depthScale_ * STEP_PER_SCALE) {
    // Layer 0 exists from the start, so the current pointers are never null.
    currentLayer_ = &layers.emplace_back(Layer{0, {MakeRef<Group>(meshMan)}});
    currentGroup_ = currentLayer_->groups.front().get();
}

// Layers, groups and the vectors' capacity stay for the next paint. The current pointers stay as
// well, so ReadyAddition must run before new vertices are added.
void MeshBuilder::Reset() {
    for (Layer& layer : layers) {
        layer.currentGroup = 0;
        for (const Ref<Group>& group : layer.groups) {
            group->vertices.clear();
            group->indices.clear();
            group->removeIndices.clear();
            group->head = 0;
        }
    }
}

MeshBuilder::Layer& MeshBuilder::GetLayer() {
    const int number = meshMan_.CurrentDepthLayer;
    if (currentLayer_->layer == number) return *currentLayer_;
    const auto found = std::ranges::find(layers, number, &Layer::layer);
    // A deque keeps references to its elements valid when it grows at the end. A vector would
    // leave currentLayer_ and the draw list's layer pointers dangling.
    return found != layers.end() ? *found : layers.emplace_back(Layer{number, {MakeRef<Group>(meshMan_)}});
}

void MeshBuilder::ReadyAddition() {
    Layer& layer = GetLayer();
    // Fullness is tested between additions, so no addition is split over two groups. A group with
    // 59,999 vertices still takes a quad and ends at 60,003. A group left from an earlier paint is
    // reused before a new one is made.
    if (layer.groups[layer.currentGroup]->IsFull() && ++layer.currentGroup == std::ssize(layer.groups)) {
        layer.groups.push_back(MakeRef<Group>(meshMan_));
    }
    currentLayer_ = &layer;
    currentGroup_ = layer.groups[layer.currentGroup].get();
    currentGroup_->change = true;
    currentGroup_->head = static_cast<int>(currentGroup_->vertices.size());
    // A smaller depth is nearer, so this lays the addition over the one before.
    if (DepthStepEnable) meshMan_.CurrentDepth -= depthStep_;
}

void MeshBuilder::AddVertex(host::Vertex vertex) {
    vertex.z = depthScale_ * vertex.z + meshMan_.CurrentDepth;
    currentGroup_->vertices.push_back(vertex);
}

void MeshBuilder::AddIndicies(std::span<const int> indices) {
    Group& group = *currentGroup_;
    // The record must be told before the indices are appended, as the present size is the start of
    // its range. A quad added after 12 indices is noted as start 12, length 6.
    if (meshMan_.meshRecord_) {
        meshMan_.meshRecord_->Add(currentLayer_->groups[currentLayer_->currentGroup], std::ssize(group.indices),
                                  std::ssize(indices));
    }
    // With head 8, the quad indices 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    for (int index : indices) group.indices.push_back(group.head + index);
}

void MeshBuilder::AddQuad(const std::array<host::Vertex, 4>& corners, const host::Color& color) {
    ReadyAddition();
    for (host::Vertex corner : corners) {
        corner.color = color;
        AddVertex(corner);
    }
    AddQuadIndicies();
}

void MeshBuilder::AddQuad(const RectangleF& dst, float tu, float tv, float tw, float th, const host::Color& color) {
    AddQuad({{{dst.left, dst.top, 0, tu, tv + th},
              {dst.right, dst.top, 0, tu + tw, tv + th},
              {dst.right, dst.bottom, 0, tu + tw, tv},
              {dst.left, dst.bottom, 0, tu, tv}}},
            color);
}

int MeshBuilder::GetTriangleCount() const {
    int indices = 0;
    for (const Layer& layer : layers) indices += layer.GetIndexCount();
    return indices / 3;
}

int MeshBuilder::GetVertexCount() const {
    int count = 0;
    for (const Layer& layer : layers) {
        for (const Ref<Group>& group : layer.groups) count += std::ssize(group->vertices);
    }
    return count;
}

bool MeshBuilder::HasVertexColor() const { return !material->UntiColor; }

int MeshBuilder::Layer::GetIndexCount() const {
    int count = 0;
    for (const Ref<Group>& group : groups) count += std::ssize(group->indices);
    return count;
}

// Positions are queued because erasing at once would shift the ranges that records still hold.
void MeshBuilder::Group::RemoveIndex(int index) {
    removeIndices.push_back(index);
    change = true;
    meshMan.AlterStaticMesh = true;
}

void MeshBuilder::Group::UpdateRemoveMesh(std::span<const Ref<MeshRecord>> records) {
    if (removeIndices.empty()) return;
    // The binary search below needs sorted positions, and a duplicate would move entries too far.
    std::ranges::sort(removeIndices);
    removeIndices.erase(std::unique(removeIndices.begin(), removeIndices.end()), removeIndices.end());

    constexpr int GONE = -1;
    // Maps old vertex numbers to new ones. Take two quads with indices 0-3 and 4-7, and remove
    // positions 0 to 5: vertices 4-7 move to 0-3, the second quad's indices become 0, 1, 2, 0, 2,
    // 3, and its entry's start goes from 6 to 0.
    std::vector<int> newVertex(vertices.size());
    for (int position : removeIndices) newVertex.at(indices.at(position)) = GONE;
    int kept = 0;
    for (std::size_t i = 0; i < vertices.size(); i++) {
        if (newVertex[i] == GONE) continue;
        vertices[kept] = vertices[i];
        newVertex[i] = kept++;
    }
    vertices.resize(kept);
    // An index whose vertex is gone becomes GONE and is erased next, so the triangles that share a
    // vertex must be removed together.
    for (int& index : indices) index = newVertex[index];
    std::erase(indices, GONE);

    // An entry may stand in several combined records, and must move only once.
    std::vector<MeshRecord::Entry*> entries;
    for (const Ref<MeshRecord>& record : records) {
        if (!record->entries_) continue;
        for (const auto& entry : *record->entries_) {
            if (entry->group.lock().get() == this) entries.push_back(entry.get());
        }
    }
    std::ranges::sort(entries);
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    for (MeshRecord::Entry* entry : entries) {
        // Subtracts the number of removed positions before the entry, so the queue must not be
        // cleared earlier.
        entry->start -= std::ranges::lower_bound(removeIndices, entry->start) - removeIndices.begin();
    }
    removeIndices.clear();
}

}  // namespace morvo
