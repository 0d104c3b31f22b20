/*
 * Points the file layer at the baked test data and lets a test see what the scene draws, by
 * visiting it with a renderer that records pictures and their paint.
 */
#include "engine/BakedScene.h"

#include "engine/render/SilentRenderer.h"
#include "engine/storage/Files.h"

namespace testing_support {

using namespace engine;

BakedScene::BakedScene() {
    files::setDataRoot(BAKED_TEST_DATA);
    for (const char* folder : {"Armature", "Particle"})
        files::addSearchPath(folder);
}

std::vector<BakedScene::Drawn> BakedScene::draw() {
    struct Recorder : SilentRenderer {
        void drawImage(Texture&, const Rect&, const Rect& target, const Affine& transform,
                       const Paint& paint) override {
            drawn.push_back({transform.apply(target), paint});
        }

        std::vector<Drawn> drawn;
    } recorder;
    scene->visit(recorder, {});
    return recorder.drawn;
}

std::string BakedScene::altered(const std::string& file, const std::string& from, const std::string& to) {
    std::string text = files::read(file).value();
    // Replaces the first occurrence only. The text has to contain it, since replace throws when
    // find returns npos.
    return text.replace(text.find(from), from.size(), to);
}

} // namespace testing_support
