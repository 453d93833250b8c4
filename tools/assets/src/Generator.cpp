#include "Generator.h"

#include "GraphicsSet.h"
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
    }
    MakeRowTickBox(studio);
    MakeButtons(studio);

    for (const auto& [name, source] : options.Licences) out.CopyFile(source, "licenses/" + name);
    out.Finish(text);
}

}  // namespace assets
