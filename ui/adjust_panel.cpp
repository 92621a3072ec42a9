// The adjust panel: shows, edits, resets and saves the relative weights.
#include "Unit1.h"

#include "bodies.h"
#include "boundary.h"
#include "look.h"

#include <QLabel>

#include <filesystem>
#include <system_error>

namespace plenora {

namespace {

struct AdjustRow {
    int captionLeft, captionTop, captionWidth, fieldTop;
};

// By tag; every caption ends at x = 81, one pixel left of its field.
constexpr std::array<AdjustRow, 11> AdjustRows{{
    {55, 41, 26, 39},
    {36, 63, 45, 61},
    {44, 84, 37, 82},
    {49, 106, 32, 104},
    {47, 127, 34, 125},
    {51, 149, 30, 147},
    {43, 170, 38, 169},
    {43, 192, 38, 190},
    {40, 213, 41, 212},
    {33, 235, 48, 233},
    {50, 256, 31, 255},
}};

} // namespace

void TForm1::buildAdjustPanel()
{
    Panel4->setBevels(TPanel::Bevel::Raised, TPanel::Bevel::None);

    Label2 = new QLabel(QStringLiteral("Specify the relative weights for each solar system object."), Panel4);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setWordWrap(true);
    Label2->setGeometry(18, 6, 147, 26);

    for (const Body &body : Bodies) {
        const AdjustRow &row = AdjustRows.at(static_cast<std::size_t>(body.tag - 1));
        auto *caption = new QLabel(latin1Text(body.caption), Panel4);
        caption->setObjectName(QStringLiteral("StaticText%1").arg(body.tag));
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setGeometry(row.captionLeft, row.captionTop, row.captionWidth, 17);
    }
    for (const Body &body : Bodies) {
        const AdjustRow &row = AdjustRows.at(static_cast<std::size_t>(body.tag - 1));
        auto *field = new TLMDMaskEdit(Panel4);
        field->setObjectName(QStringLiteral("txt") + latin1Text(body.field));
        field->setAccessibleName(latin1Text(body.name) + QStringLiteral(" relative weight"));
        field->setGeometry(82, row.fieldTop, 46, 19);
        field->setText(body.isEarth() ? QStringLiteral("1") : QStringLiteral("0"));
        if (body.isEarth()) {
            field->setEnabled(false);
            QPalette p = field->palette();
            p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
            field->setPalette(p);
        }
        relativeFields_.at(static_cast<std::size_t>(body.tag - 1)) = field;
    }

    SpeedButton4 = new TSpeedButton(QStringLiteral("reset"), Panel4);
    SpeedButton4->setObjectName(QStringLiteral("SpeedButton4"));
    SpeedButton4->setFont(layoutFont(QStringLiteral("Small Fonts"), 9));
    SpeedButton4->setGeometry(72, 283, 42, 16);
    onClicked(SpeedButton4, this, [this] { SpeedButton4Click(SpeedButton4); });

    Button2 = new TButton(QStringLiteral("OK"), Panel4);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(55, 308, 75, 25);
    onClicked(Button2, this, [this] { okButton3Click(Button2); });
}

void TForm1::setAdjustPanelTabOrder(QWidget *after)
{
    for (TLMDMaskEdit *field : relativeFields_) {
        setTabOrder(after, field);
        after = field;
    }
    setTabOrder(after, Button2);
}

void TForm1::fillAdjustPanel()
{
    for (const Body &body : Bodies) {
        const std::string text =
            body.isEarth() ? std::string(EarthRelativeWeight) : SettingsFile->read(SettingsSection, body.key(), body.defaultText);
        relativeField(body.tag)->setText(latin1Text(text));
    }
}

void TForm1::SpeedButton1Click(QObject *)
{
    Panel4->show();
    relativeField(1)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SpeedButton4Click(QObject *)
{
    for (const Body &body : Bodies)
        relativeField(body.tag)->setText(latin1Text(body.defaultText));
}

// The ten values are saved as one change, in tag order: all of them or, when
// the write fails, none (the error is reported and the panel stays).
void TForm1::okButton3Click(QObject *)
{
    // An installed program's settings folder is made by its first save; if it
    // cannot be, the save reports the file.
    std::error_code ignored;
    std::filesystem::create_directories(SettingsFile->path().parent_path(), ignored);
    IniFile::Values values;
    for (const Body &body : Bodies) {
        if (body.isEarth())
            continue;
        values.emplace_back(body.key(), relativeField(body.tag)->text().toLatin1().toStdString());
    }
    SettingsFile->write(SettingsSection, values);
    Panel4->hide();
}

} // namespace plenora
