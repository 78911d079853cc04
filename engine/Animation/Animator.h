#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

/// Plays named states, each a clip, on the objects below its own, and blends from one to the next.
///
/// A track is named for its object; "." is the animator's own. An object's rest pose is the one it was created with.
/// A clip's event calls the operation of that name, with the clip's weight, on the animator's object and its ancestors.
class Animator : public Component
{
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;

    /// Shows the state's first frame at once, and plays on from there. Throws for a state that it does not have.
    void Play(std::string_view state) { CrossFade(state, 0); }
    /// Blends into the state over `seconds`. A looping one that is still playing runs on; any other starts afresh.
    void CrossFade(std::string_view state, float seconds);
    /// How fast the state's clip runs; 1 at first.
    void SetSpeed(std::string_view state, float speed);
    /// Gives the state another clip.
    void Override(std::string_view state, Asset<AnimationClip> clip);

    /// Empty before anything is played.
    std::string_view CurrentState() const { return _current ? _current->name : std::string_view(); }
    /// The current clip does not loop, and has reached its end.
    bool IsFinished() const;

private:
    struct Target
    {
        Handle<Object> object;
        Vec3 restPosition{0};
        Quat restRotation = NoRotation;
        Vec3 restScale{1};
        bool restActive = true;
        // What no clip animates is left to whoever else sets it.
        bool moves = false;
        bool turns = false;
        bool scales = false;
        bool switches = false;
    };

    struct State
    {
        std::string name;
        Asset<AnimationClip> clip;
        std::vector<const AnimationTrack*> tracks; ///< By target; none where the clip leaves one at rest.
        float time = 0;
        float speed = 1;
        float weight = 0;
    };

    void OnActivate() override;
    void OnUpdate(float seconds) override;

    State& Find(std::string_view name);
    Object* FindObject(const std::string& name) const;
    void Bind(State& state);
    void Fade(float seconds);
    void Advance(State& state, float seconds);
    void Announce(const State& state, float from, float to);
    void Apply() const;
    void Apply(std::size_t index) const;

    std::string _initialState;
    bool _realTime = false; ///< Plays on while the game is paused.

    std::vector<Target> _targets;
    std::vector<State> _states;
    State* _current = nullptr;
    float _fadeSeconds = 0;
};

} // namespace Engine
