// The ground map that scrolls down without end, and the two cloud layers: small clouds under the
// planes, and one large translucent cloud at a time over everything that moves.
#include <algorithm>
#include <cstdio>

#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"
#include "engine/FrameCache.h"
#include "engine/Random.h"
#include "engine/Sprite.h"

namespace {

constexpr int kMapCount = 4;
constexpr int kMaxUpperClouds = 32;
constexpr int kLowerCloudCount = 32;
constexpr int kLowerCloudPictures = 4;
constexpr uint8_t kUpperCloudOpacity = 170;

struct CloudLook {
    float minSpeed;  // speed is min + min * r
    float minScale;  // scale is min + min * r
};
constexpr CloudLook kUpperLook{300.0f, 1.5f};
constexpr CloudLook kLowerLook{100.0f, 0.25f};

float uniform() {
    return static_cast<float>(vx::Random::uniform());
}

// Draws a cloud's speed, scale and quarter-turn anew, in that order.
void dealCloud(CLOUD_DATA& cloud, const CloudLook& look) {
    cloud.speed = look.minSpeed + look.minSpeed * uniform();
    cloud.sprite->setScale(look.minScale + look.minScale * uniform());
    cloud.sprite->setRotation(90.0f * static_cast<float>(vx::Random::below(4)));
}

float pictureHeight(const CLOUD_DATA& cloud) {
    return cloud.sprite->getContentSize().height;
}

vx::Sprite* cloudSprite(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.png", "Cloud_", number);
    vx::SpriteFrame* frame = vx::FrameCache::shared().frame(name);
    return frame ? vx::Sprite::createWithFrame(frame) : nullptr;
}

}  // namespace

void CGameLayer::buildMap() {
    mapNumber = (std::max(levelData.levelID, 1) - 1) % kMapCount + 1;
    if (levelData.levelID == battle_roster::kEndlessLevel)
        mapNumber = vx::Random::below(kMapCount) % kMapCount + 1;
    char name[32];
    std::snprintf(name, sizeof name, "%s%02d.png", "LevelMap", mapNumber);
    for (std::size_t i = 0; i < mapTiles.size(); ++i) {
        mapTiles[i] = vx::Sprite::createOrEmpty(name);
        mapTiles[i]->setPosition(winSize.width * 0.5f, winSize.height * (0.5f + static_cast<float>(i)));
        addChild(mapTiles[i], battle_depth::kMap);
    }
}

void CGameLayer::buildUpperClouds() {
    for (int number = 1; number <= kMaxUpperClouds; ++number) {
        vx::Sprite* sprite = cloudSprite(number);
        if (!sprite) break;
        CLOUD_DATA cloud;
        cloud.sprite = sprite;
        cloud.direction = mapDirection;
        dealCloud(cloud, kUpperLook);
        sprite->setOpacity(kUpperCloudOpacity);
        sprite->setPosition(winSize.width * uniform(), winSize.height + pictureHeight(cloud));
        addChild(sprite, battle_depth::kUpperCloud);
        upperClouds.push_back(cloud);
    }
    if (!upperClouds.empty()) upperClouds.front().active = true;
}

void CGameLayer::buildLowerClouds() {
    for (int i = 0; i < kLowerCloudCount; ++i) {
        vx::Sprite* sprite = cloudSprite(i % kLowerCloudPictures + 1);
        if (!sprite) break;
        CLOUD_DATA cloud;
        cloud.sprite = sprite;
        cloud.direction = mapDirection;
        cloud.active = true;
        dealCloud(cloud, kLowerLook);
        const float x = winSize.width * uniform();
        sprite->setPosition(x, 2.0f * winSize.height * uniform());
        addChild(sprite, battle_depth::kLowerCloud);
        lowerClouds.push_back(cloud);
    }
}

void CGameLayer::moveMap(float dt) {
    // The upper picture is placed from the lower one rather than moved on its own, so float rounding
    // can never open a seam between them however long the battle runs.
    mapTiles[0]->setPosition(mapTiles[0]->getPosition() + mapDirection * (levelData.scrollSpeed * dt));
    mapTiles[1]->setPosition(mapTiles[0]->getPositionX(), mapTiles[0]->getPositionY() + winSize.height);
    // The lower picture has left the screen: it goes on top of the other one.
    if (mapTiles[0]->getPositionY() < -winSize.height * 0.5f) {
        mapTiles[0]->setPositionY(mapTiles[1]->getPositionY() + winSize.height);
        std::swap(mapTiles[0], mapTiles[1]);
    }
}

void CGameLayer::moveCloud(float dt) {
    const auto moving = std::find_if(upperClouds.begin(), upperClouds.end(),
                                     [](const CLOUD_DATA& cloud) { return cloud.active; });
    if (moving != upperClouds.end()) {
        CLOUD_DATA& cloud = *moving;
        cloud.sprite->setPosition(cloud.sprite->getPosition() + cloud.direction * (cloud.speed * dt));
        if (cloud.sprite->getPositionY() < -pictureHeight(cloud) * 0.5f) {
            dealCloud(cloud, kUpperLook);
            cloud.sprite->setPosition(winSize.width * uniform(), winSize.height + pictureHeight(cloud));
            cloud.active = false;
            // One upper cloud at a time: the next in the list takes over.
            const std::size_t next =
                (static_cast<std::size_t>(moving - upperClouds.begin()) + 1) % upperClouds.size();
            upperClouds[next].active = true;
        }
    }

    for (CLOUD_DATA& cloud : lowerClouds) {
        if (!cloud.active) continue;
        cloud.sprite->setPosition(cloud.sprite->getPosition() + cloud.direction * (cloud.speed * dt));
        if (cloud.sprite->getPositionY() < -pictureHeight(cloud) * 0.5f) {
            dealCloud(cloud, kLowerLook);
            const float x = winSize.width * uniform();
            cloud.sprite->setPosition(x, winSize.height * uniform() + winSize.height + pictureHeight(cloud));
        }
    }
}
