/*
 * Keeps a pool of presents made from one template and gives each one a randomly picked mesh as it
 * is handed out. Init loads the meshes and builds the pool that Get and Return then use.
 */
#include "game/Pickups/PresentFactory.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Random.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Render/Meshes/Mesh.h"
#include "engine/Scene/Template.h"
#include "game/Parkour/ParkourPaths.h"
#include "game/Pickups/Present.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

PresentFactory::PresentFactory(const Spawner& container, Assets& assets, Random& random)
    : _container(container), _assets(assets), _random(random)
{
}

// Defined here, where Present is a complete type; the header only declares it.
PresentFactory::~PresentFactory() = default;

void PresentFactory::Init()
{
    constexpr int Capacity = 40;
    _presentMeshes = _assets.LoadAll<Mesh>(ParkourPaths::PresentMeshes);
    _presentPool = std::make_unique<ObjectPool<Present>>(
        _container, _assets.Load<Template>(ParkourPaths::PresentTemplate), Capacity);
}

Present& PresentFactory::Get(Object& parent)
{
    Present& present = _presentPool->Rent(&parent);
    // Picked at every rent, so a reused box may look different from last time.
    present.GetObject().GetInChildren<MeshRenderer>()->mesh = _random.Pick(_presentMeshes);
    return present;
}

void PresentFactory::Return(Handle<Present> instance)
{
    if (instance)
        _presentPool->Return(*instance);
}

} // namespace Tamberlo
