#include "engine/Render/Cameras/ClearSight.h"

#include "engine/Core/Math.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Stage.h"
#include "engine/Scene/Object.h"

namespace Engine
{
namespace
{

/// The share of its opacity that a thing in the way keeps, enough to tell where it stands.
constexpr float Faded = 0.25f;
/// Per second: a thing fades out quickly and comes back a little more gently.
constexpr float FadeRate = 14;
constexpr float ReturnRate = 6;
/// Metres from the eye to the pivot within which the subject fades, all the way at the nearer.
constexpr float SubjectFadeStart = 1.1f;
constexpr float SubjectFadeEnd = 0.5f;
/// Metres short of the subject's points that the way ends, so that what it stands on is not in the way.
constexpr float Margin = 0.3f;

void Ease(Drawable& drawable, float wanted, float seconds)
{
    const float rate = wanted < drawable.shown ? FadeRate : ReturnRate;
    drawable.shown = seconds > 0 ? glm::mix(drawable.shown, wanted, Smoothing(rate, seconds)) : wanted;
    if (std::abs(drawable.shown - wanted) < 0.01f)
        drawable.shown = wanted;
}

} // namespace

void ClearSight::Update(Stage& stage, Vec3 eye, const Object& subject, Vec3 pivot, float seconds)
{
    // The ways from the eye to the subject's middle, head and waist: what crosses one of them hides the subject.
    const Vec3 feet = subject.Position();
    const std::array points{pivot, pivot + (pivot - feet) * 0.35f, glm::mix(feet, pivot, 0.5f)};
    const float near =
        glm::clamp((glm::distance(eye, pivot) - SubjectFadeEnd) / (SubjectFadeStart - SubjectFadeEnd), 0.0f, 1.0f);
    for (Drawable* listed : stage.drawables)
    {
        Drawable& drawable = *listed;
        if (drawable.GetObject().IsWithin(subject))
            Ease(drawable, glm::mix(Faded, 1.0f, near), seconds);
        else if (drawable.fades)
        {
            _list.Clear();
            drawable.AddTo(_list, NoRotation);
            Ease(drawable, InTheWay(eye, points) ? Faded : 1, seconds);
        }
    }
}

void ClearSight::Clear(Stage& stage, float seconds)
{
    for (Drawable* drawable : stage.drawables)
        if (drawable->shown < 1)
            Ease(*drawable, 1, seconds);
}

/// A thing is in the way where the box of one of its shapes crosses a way from the eye to the subject, short of the
/// subject so that the ground it stands on is not.
bool ClearSight::InTheWay(Vec3 eye, std::span<const Vec3> points)
{
    const auto crossed = [&](const Bounds& box)
    {
        for (const Vec3 point : points)
        {
            const float distance = glm::distance(eye, point);
            if (distance > Margin && box.IsCrossed(eye, point + (eye - point) * (Margin / distance)))
                return true;
        }
        return false;
    };
    for (const Model& model : _list.models)
    {
        if (model.meshes.empty() || !crossed(_bounds.Of(model.meshes).Transformed(model.matrix)))
            continue;
        // A character's limbs move away from their shapes at rest, so it stands in the way as a whole.
        if (model.skeleton)
            return true;
        for (const Mesh* mesh : model.meshes)
            for (const Bounds& piece : _bounds.PiecesOf(*mesh))
                if (crossed(piece.Transformed(model.matrix)))
                    return true;
    }
    return false;
}

} // namespace Engine
