#pragma once
// The pencil's geometry, built at run time from the render layer's mesh pieces. Axes as
// the engine's: x right, y up, z forward.

#include "platform/render/mesh.h"

namespace game::pencil {

struct PencilMeshDesc {
    float Radius = 0.1f;        // hexagon centre to corner
    float BodyLength = 1.0f;    // the painted hexagonal body
    float TipLength = 0.25f;    // the sharpened cone
    int Sides = 6;
    float WearFraction = 0.8f;  // share of the body gone at full wear
};

// A pencil standing on its tip: the tip point at the origin, the cone up to
// TipLength, the body above it to TipLength + BodyLength with a flat top, a flat face
// of the body looking forward (+z). Sub-mesh 0: body and top; sub-mesh 1: the tip.
// Blend shape 0 "wear" moves the top down by WearFraction * BodyLength, so weight 100
// is the worn-out pencil. Named "Pencil".
platform::MeshPtr BuildPencilMesh(const PencilMeshDesc& desc = {});

}  // namespace game::pencil
