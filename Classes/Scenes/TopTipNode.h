#pragma once

#include "Core/Prelude.h"
#include "engine/scene/Node.h"

namespace tilewander {

/// A banner's one line of text and rewards, on a frame that grows to fit it.
class TopTipNode : public Node {
public:
    enum class Kind { PetPieces = 1, MainTask, SideTask, Honor };

    static TopTipNode* create(Kind kind) { return make<TopTipNode>(kind); }
    explicit TopTipNode(Kind kind);

    /// Fills the frame; the node's tag is the id of the task or honour.
    void initData();
    float getFrameWidth() const { return frame_->getContentSize().width; }

private:
    void petPieceData();
    void mainTaskData();
    void taskData();
    void honorData();

    Kind kind_;
    Node* frame_;
};

} // namespace tilewander
