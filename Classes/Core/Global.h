#pragma once

#include "Core/Prelude.h"
#include "Rules/ScreenFit.h"

#include <string>
#include <string_view>

namespace engine {
class ParticleSystem;
class SpriteFrame;
class Node;
} // namespace engine

namespace tilewander {

/// The screen's metrics, the process-wide flags and a few helpers that every screen shares.
class Global : public Object {
public:
    static Global* toIns();

    /// Sets the search paths and fits the design to the screen; once, at launch.
    void initGame();

    // The visible part of the design: its left, right, bottom and top edges, and its share of each axis.
    float getWinZeroX() const { return fit_.left; }
    float getWinWidthX() const { return fit_.right; }
    float getWinZeroY() const { return fit_.bottom; }
    float getWinHeighY() const { return fit_.top; }
    float getWinScaleX() const { return fit_.scaleX; }
    float getWinScaleY() const { return fit_.scaleY; }
    Point getCenterPos() const { return centerPos_; }
    Size getWinSize() const { return winSize_; }
    /// What pages and popups scale their content by, so that it fits the visible part.
    float getDesignScale() const { return designScale_; }
    float getimageScale() const { return imageScale_; }
    Point designCenter() const { return designCenter_; }
    static Point designOriginPos();
    static Size designVisibleSize();

    // The battle screen's layout, set by the battle scene.
    float getPetBgHei() const { return petBgHei_; }
    void setPetBgHei(float height) { petBgHei_ = height; }
    float getPropBgHei() const { return propBgHei_; }
    void setPropBgHei(float height) { propBgHei_ = height; }
    float getCandyBgHei() const { return candyBgHei_; }
    void setCandyBgHei(float height) { candyBgHei_ = height; }
    float getCandyBgWidth() const { return candyBgWidth_; }
    void setCandyBgWidth(float width) { candyBgWidth_ = width; }

    bool getIsLoading() const { return isLoading_; }
    void setIsLoading(bool loading) { isLoading_ = loading; }
    bool getIsFighting() const { return isFighting_; }
    void setIsFighting(bool fighting) { isFighting_ = fighting; }
    /// True while the battle result is up, when the music is to stay silent.
    bool getIsPauseing() const { return isPauseing_; }
    void setIsPauseing(bool pausing) { isPauseing_ = pausing; }
    bool getIsGuiding() const { return isGuiding_; }
    void setIsGuiding(bool guiding) { isGuiding_ = guiding; }
    /// The level that the map opens after a where-to-get link; 0 for none.
    int getLeadingGetWayTag() const { return leadingGetWayTag_; }
    void setLeadingGetWayTag(int level) { leadingGetWayTag_ = level; }

    /// Blocks the running scene until the host has answered a purchase.
    void addPayMask();
    void delPayMask();

    void doSomethingForPraticle(ParticleSystem* particles) const;
    /// Null when no loaded sheet has the frame.
    static SpriteFrame* getFrameFromName(std::string_view name);
    std::string rplistName(std::string_view name) const;
    std::string rimageName(std::string_view name) const;
    static void playEffect(const std::string& file);
    static void ExitGame();

private:
    Global() = default;

    rules::ScreenFit fit_;
    Point centerPos_;
    Point designCenter_;
    Size winSize_;
    float designScale_ = 0;
    std::string image_type_; ///< Tells one set of pictures from another; only one is packaged.
    float imageScale_ = 1;

    float petBgHei_ = 0;
    float propBgHei_ = 0;
    float candyBgHei_ = 0;
    float candyBgWidth_ = 0;

    bool isLoading_ = false;
    bool isFighting_ = false;
    bool isPauseing_ = false;
    bool isGuiding_ = false;
    int leadingGetWayTag_ = 0;
    Weak<Node> payMask_;
};

} // namespace tilewander
