#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine
{

/// Keeps something going (a listener, a routine) and ends it when it is reset, replaced or destroyed. It may outlive
/// what it came from.
class [[nodiscard]] Subscription
{
public:
    struct Source
    {
        virtual ~Source() = default;
        virtual void Cancel(std::uint64_t id) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::uint64_t id) : _source(std::move(source)), _id(id) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();

private:
    std::weak_ptr<Source> _source;
    std::uint64_t _id = 0;
};

/// Subscriptions that end together.
class Subscriptions
{
public:
    void operator+=(Subscription subscription) { _all.push_back(std::move(subscription)); }
    void Clear() { _all.clear(); }

private:
    std::vector<Subscription> _all;
};

} // namespace Engine
