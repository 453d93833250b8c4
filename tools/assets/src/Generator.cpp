#include "Generator.h"

#include "FontSetWriter.h"
#include "GraphicsSet.h"
#include "Sounds.h"
#include "IconSet.h"
#include "PackOutput.h"
#include "Studio.h"
#include "art/Art.h"

namespace assets {

void Generate(const GeneratorOptions& options) {
    const IconSet icons(options.Icons);
    TextPainter text(options.Fonts);
    PackOutput out(options.Out);
    Studio studio{out, icons, text};

    MakeWordPictures(studio);
    for (const GraphicsSet* set : {&Set800(), &Set1024()}) {
        MakeMenuPictures(studio, *set);
        MakeGlyphs(studio, *set);
        MakeGamePictures(studio, *set);
        MakeDiver(studio, *set);
        MakeFormPictures(studio, *set);
    }
    MakeSharedFormPictures(studio);
    MakeRowTickBox(studio);
    MakeButtons(studio);
    out.File("Data/Intf/Spec/gafont.tfs",
             BuildFontSet(options.Fonts.Comic, {{"comic21", 21, 24, 4, 19}, {"comic27", 27, 32, 4, 25}}));
    MakeSounds(out, options.Espeak);

    for (const auto& [name, source] : options.Licences) out.CopyFile(source, "licenses/" + name);
    out.Finish(text);
}

}  // namespace assets
