/*
 * Builds the course by always extending from the back of `_currentCheckpointList`.
 * SpawnStartCheckpoint must run first, as the rest needs a checkpoint there. A part then starts by
 * clearing the old one down to its last checkpoint, and alternates elements and checkpoints until
 * a big checkpoint closes it. An element takes its place and rotation from the last checkpoint,
 * and a checkpoint takes its place from the element before it, so Link has to append each
 * checkpoint before the next element is made.
 */
#include "game/Level/CourseBuilder.h"

#include "engine/Core/Math.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Template.h"
#include "game/Big Checkpoint/BigCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Pickups/CollectableCurrency.h"

namespace Tamberlo
{
using namespace Engine;
using namespace Korvane;

namespace
{

Vec3 PastTheEnd(const LevelElement& element, float distance)
{
    return element.EndPoint->Position() + element.GetObject().Forward() * distance;
}

} // namespace

void CourseBuilder::Construct(LevelElementFactory& elementFactory, LevelCheckpointFactory& checkpointFactory,
                              BigCheckpointFactory& bigCheckpointFactory,
                              CollectableCurrencyFactory& collectableCurrencyFactory, ParkourLevelModel& levelModel,
                              IConfigurationProvider& configurationProvider, Random& random)
{
    _elementFactory = &elementFactory;
    _checkpointFactory = &checkpointFactory;
    _bigCheckpointFactory = &bigCheckpointFactory;
    _collectableCurrencyFactory = &collectableCurrencyFactory;
    _levelModel = &levelModel;
    _parkourConfiguration = &configurationProvider.Get<ParkourConfiguration>();
    _random = &random;
}

void CourseBuilder::Describe(Fields& fields)
{
    fields.Required("bigCheckpointOffset", _bigCheckpointOffset)
        .Required("collectableCurrencyTemplate", _collectableCurrencyTemplate);
    fields.Required("checkpointTemplate", _checkpointTemplate)
        .Required("bigCheckpointTemplate", _bigCheckpointTemplate);
}

BigCheckpoint& CourseBuilder::SpawnStartCheckpoint()
{
    BigCheckpoint& hub = _bigCheckpointFactory->Get(_bigCheckpointTemplate, Vec3{0}, NoRotation);
    // Starts the list over with the hub alone, from which the first element is laid out.
    _currentCheckpointList = {&hub};
    return hub;
}

void CourseBuilder::GenerateNextLevelPart(bool firstTime)
{
    DestroyOldLevelPart();
    _unused = _levelModel->AvailableElements;

    LevelElement* element = &GenerateNextLevelElement(PickElement(firstTime));
    // The first element is already built, so a count of 3 gives three elements with two
    // checkpoints between them and then the finish. A count below 1 still gives one element.
    for (int built = 1; built < _parkourConfiguration->partElementsCount; ++built)
    {
        Link(*element, GenerateNextCheckPoint(*element));
        element = &GenerateNextLevelElement(PickElement(firstTime));
    }
    BigCheckpoint& finish = SpawnBigCheckpoint(*element);
    Link(*element, finish);
    finish.ShowFinal();
    finish.finalCheckpoint = true;

    // The hub is in the list but is not one to reach: hub, two checkpoints and finish make 4
    // entries and a total of 3.
    _levelModel->TotalCheckpoints.Set(static_cast<int>(_currentCheckpointList.size()) - 1);
    _levelModel->CurrentCheckpoints = _currentCheckpointList;
}

void CourseBuilder::DestroyOldLevelPart()
{
    for (; !_currentElementList.empty(); _currentElementList.pop_back())
        _currentElementList.back()->GetObject().Destroy();

    // The list must not be empty. The last checkpoint is set aside and put back because the next
    // part grows from it; when it is the only one, nothing is destroyed.
    const Handle<LevelCheckpoint> last = _currentCheckpointList.back();
    for (_currentCheckpointList.pop_back(); !_currentCheckpointList.empty(); _currentCheckpointList.pop_back())
        _currentCheckpointList.back()->GetObject().Destroy();
    _currentCheckpointList.push_back(last);
}

Asset<Template> CourseBuilder::PickElement(bool firstTime)
{
    // An element repeats only after the others have run out: with 4 available and 6 to place, the
    // fifth pick starts from the full list again.
    if (_unused.empty())
        _unused = _levelModel->AvailableElements;
    // The index is never reset, so a later part with `firstTime` goes on where the last one
    // stopped, and picks at random once the teaching elements are used up.
    const bool teaches = firstTime && _firstTimeElementIndex < _levelModel->FirstTimeElements.size();
    const Asset<Template> picked =
        teaches ? _levelModel->FirstTimeElements[_firstTimeElementIndex++] : _random->Pick(_unused);
    // Applies to teaching elements as well, so one that is also among the available elements is
    // not drawn again until a refill.
    std::erase(_unused, picked);
    return picked;
}

LevelElement& CourseBuilder::GenerateNextLevelElement(const Asset<Template>& source)
{
    LevelCheckpoint& last = *_currentCheckpointList.back();
    const Vec3 start = last.EndPoint->Position() + last.GetObject().Forward();
    // Moves the origin so that the template's StartPoint lands on `start`, one metre past the
    // checkpoint's end. With StartPoint 2 m up and `start` at height 5, the origin goes to height
    // 3. Without a StartPoint, the origin itself lands there.
    const Vec3 position = start - source->PositionOf("StartPoint").value_or(Vec3{0});
    LevelElement& element = _elementFactory->Get(source, position, last.GetObject().Rotation());
    ConnectPoints(last.EndPathNodes, element.StartPathNodes, _parkourConfiguration->maxDistanceToConnectPoints);
    if (!element.CoinPoints.empty())
        _collectableCurrencyFactory->Get(_collectableCurrencyTemplate, _random->Pick(element.CoinPoints).Get())
            .Init("PARKOUR_COIN");

    last.nextElement = &element;
    _currentElementList.emplace_back(&element);
    return element;
}

LevelCheckpoint& CourseBuilder::GenerateNextCheckPoint(const LevelElement& element)
{
    // The size is read before Link adds this checkpoint, and includes the hub. With a segment
    // length of 3, sizes 1 and 2 go straight on, and the third checkpoint turns. The length must
    // not be zero.
    const bool turns = _currentCheckpointList.size() % _parkourConfiguration->oneDirectionSegmentLenght == 0;
    return _checkpointFactory->Get(_checkpointTemplate, PastTheEnd(element, _parkourConfiguration->checkPointOffset),
                                   turns ? Turn() : element.GetObject().Rotation());
}

BigCheckpoint& CourseBuilder::SpawnBigCheckpoint(const LevelElement& element)
{
    // Its floor stands a metre above its origin.
    return _bigCheckpointFactory->Get(_bigCheckpointTemplate, PastTheEnd(element, _bigCheckpointOffset) - Axis::Up,
                                      element.GetObject().Rotation());
}

Quat CourseBuilder::Turn()
{
    const bool left = _random->Value() >= 0.5f;
    // The rotations are absolute, not added to the current one. A turn to the side is always
    // followed by one back to forward: 0.7 gives left at 90 degrees, the next call gives no
    // rotation whatever it draws, and then 0.2 gives right at -90. `_direction` outlives the part,
    // which fits the finish keeping the last element's rotation.
    if (std::exchange(_direction, LevelDirection::FORWARD) != LevelDirection::FORWARD)
        return NoRotation;
    _direction = left ? LevelDirection::LEFT : LevelDirection::RIGHT;
    return Yaw(left ? 90 : -90);
}

void CourseBuilder::Link(LevelElement& element, LevelCheckpoint& checkpoint)
{
    ConnectPoints(element.EndPathNodes, checkpoint.StartPathNodes, _parkourConfiguration->maxDistanceToConnectPoints);
    // Has to come before the append, while the back of the list is still the checkpoint before
    // this one.
    _currentCheckpointList.back()->nextCheckpoint = &checkpoint;
    element.nextCheckpoint = &checkpoint;
    _currentCheckpointList.emplace_back(&checkpoint);
}

} // namespace Tamberlo
