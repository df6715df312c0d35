// Language files: the reader, text lookup and the translation of a designed window.
#include "FuzzSupport.h"
#include "UComponents.h"
#include "UControls.h"
#include "UIniFile.h"
#include "UIniLang.h"
#include "UTranslate.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include <cstddef>
#include <cstdint>

namespace {

// A window with controls directly on it and one nested deeper, the memo inside the group box, so
// that translation has both to deal with. Every control has its object name before
// RecordComponents runs.
class TFuzzForm : public QWidget, public TComponentOwner
{
public:
    TFuzzForm()
    {
        setObjectName("FormFuzz");
        auto* label = new QLabel("label", this);
        label->setObjectName("Lbl");
        auto* group = new QGroupBox("group", this);
        group->setObjectName("Gb");
        auto* memo = new TCoolMemo(group);
        memo->setObjectName("Memo");
        MemoSetLines(memo, {"a", "b", "c"});
        auto* combo = new QComboBox(this);
        combo->setObjectName("Combo");
        combo->addItems({"x", "y"});
        RecordComponents(this);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    EnsureApplication();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TIniFile ini = TIniFile::FromBytes(bytes);
    // Discovery reads one value without keeping the file: it must find what a full read finds.
    QString name;
    // Both ways of reading must agree on whether the file is readable and on the value. ReadString
    // falls back to an empty text here, so ReadOne has to leave name empty when the key is absent.
    const bool within = TIniFile::ReadOne(bytes, "Language", "Name", name);
    if (within != ini.IsReadable() || name != ini.ReadString("Language", "Name", ""))
        __builtin_trap();
    LanguageFile = &ini;
    for (const QString& key : ini.ReadSection("Misc"))
        (void)GetText("default", key);
    (void)GetText("default", "Progress.Basis");
    (void)GetText(" default *|* ", "");
    TFuzzForm form;
    TranslateComponent(&form, &ini);
    // The global points at a local of this call, so it is cleared before ini goes out of scope.
    LanguageFile = nullptr;
    return 0;
}
