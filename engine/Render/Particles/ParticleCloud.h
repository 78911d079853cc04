#pragma once

#include "engine/Render/Particles/Effect.h"

namespace Engine
{

class Random;

/// The living particles of one effect. Once born they move in the world, whatever becomes of their source.
class ParticleCloud
{
public:
    /// Starts the effect from its beginning at the next `Advance`, so the source may still be placed after this.
    void Play(const Effect& effect);
    /// No more particles are born; those there are live on.
    void Stop() { _playing = nullptr; }
    void Clear();

    bool IsAlive() const { return _playing || !_particles.empty(); }
    std::size_t Count() const { return _particles.size(); }

    void Advance(float seconds, const Pose& source, Random& random);
    void AddSplats(Quat cameraRotation, std::vector<Splat>& splats) const;

private:
    struct Particle
    {
        const Emitter* emitter;
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float life;
        float angle;
        float spin;
        float age = 0;
    };

    void Emit(float seconds, const Pose& source, Random& random);
    static Particle Bear(const Emitter& emitter, const Pose& source, Random& random);
    static Splat SplatOf(const Particle& particle, Quat cameraRotation);

    const Effect* _playing = nullptr;
    double _time = 0;
    std::vector<Particle> _particles;
};

} // namespace Engine
