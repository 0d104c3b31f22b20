#pragma once

#include "Core/AcceptAction.h"
#include "Core/Prelude.h"
#include "Rules/Ids.h"
#include "Scenes/TopTipNode.h"
#include "engine/scene/Layer.h"

#include <deque>

namespace tilewander {

/// The base of the full-screen pages: the back key, banners, new pets, and the routing of paid purchases.
class PageBase : public Layer {
public:
    explicit PageBase(PageTag pageTag);
    ~PageBase() override;

    PageTag getPageTag() const { return m_pageTag; }
    AcceptAction getAcceptAction() const { return acceptAction_; }
    void keyBackClicked() override;

    /// Queues a banner; `tag` is the id of the task or honour that it tells of.
    void showTopTipNode(TopTipNode::Kind kind, int tag);

private:
    /// Announces the first pet that has been unlocked and not shown yet.
    void checkGetNewPetAni();
    void upTipNode();
    void removeItem();
    void checkPaySuccess(int payIndex);

    PageTag m_pageTag;
    AcceptAction acceptAction_ = AcceptAction::Any;
    std::deque<Ref<Node>> bannerQueue_;
};

} // namespace tilewander
