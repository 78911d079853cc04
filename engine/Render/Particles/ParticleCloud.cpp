/*
 * Bears, moves and ages particles and turns them into splats. Play sets the effect and resets the
 * clock; Advance moves the living, drops the expired and then has Emit add those that are due;
 * AddSplats reads the result. Particles point at their emitters, so the effect must outlive them,
 * even after Stop.
 */
#include "engine/Render/Particles/ParticleCloud.h"

#include "engine/Core/Math.h"
#include "engine/Core/Random.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// A streak is as long as the way it covers in this many seconds.
constexpr float StreakSeconds = 0.08f;

float Mix(float from, float to, float share)
{
    return glm::mix(from, to, share);
}

template <class Value>
Value Sample(const std::vector<Value>& keys, float share)
{
    // With 3 keys a share of 0.75 gives a place of 1.5, halfway between keys 1 and 2. At the last
    // key there is no next one, so it is mixed with itself.
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Mix(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

/// How many particles an emitter has borne before `time`.
std::int64_t BornBefore(const Emitter& emitter, double time)
{
    const double running = time - emitter.delay;
    // The burst does not count yet at the exact moment the delay ends. Without a delay that moment
    // is time 0, so the first Advance still sees the burst as new.
    if (running <= 0)
        return 0;
    const double emitting = emitter.duration ? std::min<double>(running, *emitter.duration) : running;
    // With a burst of 10, a rate of 5 and a duration of 2, there are 15 after 1 second of running
    // and 20 after 3.
    return emitter.burst + static_cast<std::int64_t>(emitting * emitter.rate);
}

// A rate without a duration never ends, while a burst alone is spent as soon as its delay has
// passed.
bool IsSpent(const Emitter& emitter, double time)
{
    const bool endless = emitter.rate > 0 && !emitter.duration;
    return !endless && time > emitter.delay + emitter.duration.value_or(0);
}

} // namespace

void ParticleCloud::Play(const Effect& effect)
{
    _playing = &effect;
    _time = 0;
}

void ParticleCloud::Clear()
{
    Stop();
    _particles.clear();
}

void ParticleCloud::Advance(float seconds, const Pose& source, Random& random)
{
    for (Particle& particle : _particles)
    {
        particle.velocity.y -= particle.emitter->gravity * seconds;
        particle.velocity *= 1 - Smoothing(particle.emitter->drag, seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    // The ages left are below their lives, so the share that SplatOf samples with stays under 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (_playing)
        Emit(seconds, source, random);
}

void ParticleCloud::Emit(float seconds, const Pose& source, Random& random)
{
    const double before = std::exchange(_time, _time + seconds);
    bool spent = true;
    for (const Emitter& emitter : _playing->emitters)
    {
        // The difference of two running totals carries fractions of a particle over from one frame
        // to the next.
        for (std::int64_t due = BornBefore(emitter, _time) - BornBefore(emitter, before); due > 0; --due)
            _particles.push_back(Bear(emitter, source, random));
        spent = spent && IsSpent(emitter, _time);
    }
    if (spent)
        Stop();
}

ParticleCloud::Particle ParticleCloud::Bear(const Emitter& emitter, const Pose& source, Random& random)
{
    const auto draw = [&](Vec2 range) { return random.Range(range.x, range.y); };
    const Vec2 eitherWay(-1, 1);

    // An even spread of heights is an even spread over a ball.
    const float height = draw(glm::cos(glm::radians(emitter.angle)));
    const Quat frame = source.rotation * emitter.pose.rotation;
    const Vec3 way = frame * Yaw(draw({0, 360})) * Vec3(0, height, std::sqrt(std::max(1 - height * height, 0.0f)));
    // Braces make the three draws happen from left to right, so the same random numbers give the
    // same place.
    const Vec3 inArea = Vec3{draw(eitherWay), draw(eitherWay), draw(eitherWay)} * emitter.area / 2.0f;
    return {.emitter = &emitter,
            .position =
                source.position + source.rotation * emitter.pose.position + frame * inArea + way * emitter.radius,
            .velocity = way * draw(emitter.speed),
            .color = random.Pick(emitter.colors),
            .size = draw(emitter.size),
            .life = draw(emitter.life),
            .angle = emitter.spin > 0 ? draw({0, 360}) : 0,
            .spin = draw(eitherWay) * emitter.spin};
}

void ParticleCloud::AddSplats(Quat cameraRotation, std::vector<Splat>& splats) const
{
    for (const Particle& particle : _particles)
        splats.push_back(SplatOf(particle, cameraRotation));
}

Splat ParticleCloud::SplatOf(const Particle& particle, Quat cameraRotation)
{
    const Emitter& emitter = *particle.emitter;
    const float share = particle.age / particle.life;
    const float half = particle.size * Sample(emitter.sizeOverLife, share) / 2;
    const Quat facing =
        (emitter.flat ? AngleAxis(90, Axis::Right) : cameraRotation) * AngleAxis(particle.angle, Axis::Forward);
    Splat splat{particle.position, facing * Axis::Right * half, facing * Axis::Up * half,
                particle.color * Sample(emitter.colorOverLife, share), emitter.shape};

    // Paper tumbles as it turns.
    if (emitter.shape == SplatShape::Confetti)
        splat.up *= 0.6f * std::cos(glm::radians(particle.angle) * 1.7f);
    if (emitter.shape == SplatShape::Streak)
    {
        // At 5 metres a second and a half size of 0.1, the half length is 5 * 0.08 / 2 + 0.1 =
        // 0.3.
        splat.up = particle.velocity * StreakSeconds / 2.0f + NormalizeOrZero(particle.velocity) * half;
        // Square to both the flight and the view, so the streak turns its width to the camera. A
        // particle at rest or flying straight along the view gets no width.
        splat.right = NormalizeOrZero(glm::cross(particle.velocity, cameraRotation * Axis::Forward)) * half;
    }
    return splat;
}

} // namespace Engine
