/*
 * Drives one full generation run. It loads the icon sets, starts speech synthesis in the
 * background, draws every picture into the pack output, writes the font set, sounds and licences,
 * and finishes the pack.
 */
#include "Generator.h"

#include <future>

#include "FontSetWriter.h"
#include "GraphicsSet.h"
#include "IconSet.h"
#include "PackOutput.h"
#include "Sounds.h"
#include "Studio.h"
#include "art/Art.h"

namespace assets {

void Generate(const GeneratorOptions& options) {
    IconSet icons(options.Icons);
    for (const auto& [prefix, json] : options.IconSets) icons.AddSet(prefix, json);
    TextPainter text(options.Fonts);
    PackOutput out(options.Out);
    Studio studio{out, icons, text, options.Drawings};
    // The synthesiser runs in other processes while the pictures are drawn here.
    auto voices = std::async(std::launch::async, SpeakAll, options.Espeak);

    MakeWordPictures(studio);
    // Each maker inside the loop runs once per graphics set; the makers outside it run once.
    for (const GraphicsSet* set : {&Set800(), &Set1024()}) {
        MakeMenuPictures(studio, *set);
        MakeGlyphs(studio, *set);
        MakeGamePictures(studio, *set);
        MakeDiver(studio, *set);
        MakeFormPictures(studio, *set);
        MakeMirrorPictures(studio, *set);
        MakeSayItPictures(studio, *set);
    }
    MakeSharedFormPictures(studio);
    MakeRowTickBox(studio);
    MakeButtons(studio);
    out.File("Data/Intf/Spec/gafont.tfs",
             BuildFontSet(options.Fonts.Comic, {{"comic21", 21, 24, 4, 19}, {"comic27", 27, 32, 4, 25}}));
    // get() waits for the synthesis to end and rethrows any exception it raised.
    for (auto& [path, sound] : voices.get()) out.Sound(path, sound);

    for (const auto& [name, source] : options.Licences) out.CopyFile(source, "licenses/" + name);
    // Finish comes last so that every path this run writes is recorded before the sweep, and so
    // that the picture pack and the contact sheets hold every picture.
    out.Finish(text);
}

}  // namespace assets
