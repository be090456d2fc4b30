// A gallery of the widget kit under the program's dark style, for looking at
// the widgets on a real display (run it under xvfb-run and take a screenshot).
// Not part of the product.
//
//   widgetgallery [--scene all|popups|toolbox] [--quit-after ms]
//
//   xvfb-run -a -s "-screen 0 1366x768x24" sh -c
//     'QT_QPA_PLATFORM=xcb build/tests/widgets/gallery/widgetgallery --quit-after 6000 &
//      sleep 4; import -window root gallery.png; wait'
//
// "toolbox" shows only the tool boxes; run it with QT_SCALE_FACTOR=2 or 1.5
// to see the fold arrows at other pixel ratios. "popups" adds the popup
// colour picker, the triangle popup and the waiting dialog as a top-level
// window (without a compositing manager their translucent parts show black).

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QStyleFactory>
#include <QTimer>
#include <QVBoxLayout>

#include "widgets/checkboxwordwrap.h"
#include "widgets/qbusyindicator.h"
#include "widgets/qcolorpreview.h"
#include "widgets/qcolorsquare.h"
#include "widgets/qcolorwidget.h"
#include "widgets/qcontinuesslider.h"
#include "widgets/qdoubleslider.h"
#include "widgets/qgradientslider.h"
#include "widgets/qhistogramwidget.h"
#include "widgets/qnomousewheelcombo.h"
#include "widgets/qnomousewheelfontcombo.h"
#include "widgets/qnomousewheellistwidget.h"
#include "widgets/qnomousewheelslider.h"
#include "widgets/qnomousewheelspinbox.h"
#include "widgets/qpopupcolorwidget.h"
#include "widgets/qtoast.h"
#include "widgets/qtoolboxwidget.h"
#include "widgets/qwaitingdialog.h"
#include "widgets/rsdoublevalidator.h"
#include "widgets/rsintvalidator.h"
#include "widgets/trianglepopupwidget.h"
#include "widgets/videoslider.h"

namespace {

// The program's look: Arial 13 px, Fusion, the dark sheet and the palette
// derived from its first rule.
void applyProgramLook(QApplication& app)
{
    // Font and style are set before the sheet is read. If the resource is missing, the function
    // returns with them still applied, but with no sheet and no palette.
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString sheet = QString::fromLatin1(file.readAll());
    // Takes the seven characters at offset 20 of the sheet as a colour. If the sheet's first rule
    // moves, isValid fails and the default palette stays.
    const QColor base = QColor::fromString(sheet.mid(20, 7));
    if (base.isValid())
        QApplication::setPalette(QPalette(base));
    app.setStyleSheet(sheet);
}

// A landscape-like picture with a spread of brightness, so the histogram has
// something to show.
QImage samplePicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // The sky gradient covers the top 60 % of the height; everything below it is later covered by
    // the hills.
    QLinearGradient sky(0, 0, 0, size.height() * 0.6);
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(230, 200, 150));
    p.fillRect(image.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    // The sun is a circle of radius 0.08 × height centred at (0.75 × width, 0.25 × height).
    p.drawEllipse(QPointF(size.width() * 0.75, size.height() * 0.25), size.height() * 0.08, size.height() * 0.08);
    QPolygonF hills;
    hills << QPointF(0, size.height()) << QPointF(0, size.height() * 0.6);
    // Ridge points come every width/8 pixels and alternate between 0.55 and 0.65 of the height.
    // For 640×400 the step is 80, so x=0 gives y=220 and x=80 gives y=260. x=640 is included and
    // gives 220 again, closing the ridge at the right edge.
    for (int x = 0; x <= size.width(); x += size.width() / 8)
        hills << QPointF(x, size.height() * (0.55 + 0.1 * ((x / (size.width() / 8)) % 2)));
    hills << QPointF(size.width(), size.height());
    p.setBrush(QColor(40, 70, 40));
    p.drawPolygon(hills);
    p.end();
    // Some grain in the dark part, so the bars are not all spikes.
    QRandomGenerator rng(7);
    for (int y = int(size.height() * 0.6); y < size.height(); ++y) {
        // The image is RGB32, so each scanline can be read as a QRgb array.
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // n lies in [-30, 29]; each channel is clamped to 0..255 so bright or dark pixels
            // saturate instead of wrapping.
            const int n = int(rng.bounded(60)) - 30;
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
    return image;
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color:#a0a0a0;"));
    return label;
}

QGroupBox* group(const QString& title, QLayout* layout)
{
    auto* box = new QGroupBox(title);
    // The group box takes ownership of the layout.
    box->setLayout(layout);
    return box;
}

// A module body like the option panel's: wheel-proof inputs and a slider.
QWidget* moduleBody()
{
    auto* body = new QWidget;
    auto* form = new QFormLayout(body);
    auto* mode = new QNoMouseWheelCombo;
    mode->addItems({QStringLiteral("By percentage"), QStringLiteral("By width"), QStringLiteral("By height")});
    form->addRow(QStringLiteral("Mode:"), mode);
    auto* spin = new QNoMouseWheelSpinbox;
    spin->setRange(1, 1000);
    spin->setValue(80);
    form->addRow(QStringLiteral("Scale:"), spin);
    auto* opacity = new QContinuesSlider;
    opacity->setRange(0, 255);
    opacity->setValue(180, true);
    form->addRow(QStringLiteral("Opacity:"), opacity);
    auto* font = new QNoMouseWheelFontCombo;
    form->addRow(QStringLiteral("Font:"), font);
    return body;
}

// The tool boxes as the option panel and the information panel stack them.
QWidget* toolBoxColumn(const QImage& picture)
{
    auto* column = new QWidget;
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // The top entry only titles the stack, so it neither folds nor shows an on/off switch.
    auto* heading = new QToolBoxWidget(nullptr, false);
    heading->setContent(QStringLiteral("Options"), nullptr, false);
    heading->setCollapsible(false);
    heading->setOnOffVisible(false);
    v->addWidget(heading);

    auto* resize = new QToolBoxWidget(nullptr, true);
    resize->setContent(QStringLiteral("Resize"), moduleBody(), true);
    resize->name = QStringLiteral("resize");
    // The modules are set to checked or unchecked so that both switch states appear side by side.
    resize->setStatus(Qt::Checked, true);
    v->addWidget(resize);

    auto* rotate = new QToolBoxWidget(nullptr, true);
    rotate->setContent(QStringLiteral("Rotate & Flip"), new QLabel(QStringLiteral("(folded)")), false);
    rotate->name = QStringLiteral("rotate");
    rotate->setStatus(Qt::Unchecked, true);
    v->addWidget(rotate);

    auto* border = new QToolBoxWidget(nullptr, true);
    auto* colour = new QColorWidget;
    colour->setTitle(QString());
    colour->setColor(QColor(220, 120, 40));
    border->setContent(QStringLiteral("Border"), colour, true);
    border->name = QStringLiteral("border");
    border->setStatus(Qt::Unchecked, true);
    v->addWidget(border);

    auto* histogramBox = new QToolBoxWidget(nullptr, true);
    histogramBox->setOnOffVisible(false);
    auto* histogram = new QHistogramWidget;
    histogram->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // 256 px wide matches the 256 brightness levels.
    histogram->setFixedSize(256, 100);
    histogram->setImage(picture);
    histogramBox->setContent(QStringLiteral("Histogram"), histogram, true);
    v->addWidget(histogramBox);

    v->addStretch(1);
    return column;
}

QWidget* slidersColumn(const QImage& picture)
{
    auto* column = new QWidget;
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);

    auto* sliders = new QFormLayout;
    auto* seek = new VideoSlider;
    seek->setOrientation(Qt::Horizontal);
    seek->setRange(0, 99);
    seek->setValue(37);
    sliders->addRow(QStringLiteral("VideoSlider"), seek);
    auto* zoom = new QDoubleSlider;
    zoom->setRange(0.1, 8.0);
    zoom->setValue(1.0, true);
    sliders->addRow(QStringLiteral("QDoubleSlider"), zoom);
    auto* continues = new QContinuesSlider;
    continues->setRange(0, 359);
    continues->setValue(90, true);
    sliders->addRow(QStringLiteral("QContinuesSlider"), continues);
    auto* plain = new QNoMouseWheelSlider;
    plain->setOrientation(Qt::Horizontal);
    plain->setValue(60);
    sliders->addRow(QStringLiteral("QNoMouseWheelSlider"), plain);
    auto* hue = new QGradientSlider;
    QList<QColor> hues;
    // h = 0, 60, ..., 300 gives six hues; red is appended so the gradient wraps back to its
    // starting colour, seven stops in all.
    for (int h = 0; h < 360; h += 60)
        hues.append(QColor::fromHsv(h, 255, 255));
    hues.append(Qt::red);
    hue->setColors(hues);
    hue->setRange(0, 359);
    hue->setValue(200);
    hue->setFixedHeight(24);
    sliders->addRow(QStringLiteral("QGradientSlider"), hue);
    auto* alpha = new QGradientSlider;
    // Runs from fully transparent to opaque blue so the track shows what lies behind it.
    alpha->setColors({QColor(0, 160, 255, 0), QColor(0, 160, 255)});
    alpha->setRange(0, 255);
    alpha->setValue(64);
    alpha->setFixedHeight(24);
    sliders->addRow(QStringLiteral("(transparent)"), alpha);
    v->addWidget(group(QStringLiteral("Sliders"), sliders));

    auto* spinners = new QGridLayout;
    int col = 0;
    // Each size takes one column with its caption under it; col then continues at 4 for the
    // stopped indicators.
    for (int s : {20, 32, 33, 80}) {
        auto* b = new QBusyIndicator;
        b->setFixedSize(s, s);
        b->setColor(Qt::white);
        b->startAnimation();
        spinners->addWidget(b, 0, col, Qt::AlignCenter);
        spinners->addWidget(caption(QStringLiteral("%1 px").arg(s)), 1, col++, Qt::AlignCenter);
    }
    // Set to stay displayed while stopped and never started, so it shows its idle look.
    auto* frozen = new QBusyIndicator;
    frozen->setFixedSize(48, 48);
    frozen->setColor(QColor(0x43, 0x9c, 0xf3));
    frozen->setDisplayedWhenStopped(true);
    spinners->addWidget(frozen, 0, col, Qt::AlignCenter);
    spinners->addWidget(caption(QStringLiteral("stopped")), 1, col++, Qt::AlignCenter);
    // Never started and not set to display when stopped, unlike the one before.
    auto* hidden = new QBusyIndicator;
    hidden->setFixedSize(48, 48);
    spinners->addWidget(hidden, 0, col, Qt::AlignCenter);
    spinners->addWidget(caption(QStringLiteral("stopped, hidden")), 1, col++, Qt::AlignCenter);
    v->addWidget(group(QStringLiteral("QBusyIndicator"), spinners));

    // The waiting dialog as a child over a picture, where its translucency
    // is drawn by Qt itself.
    auto* stage = new QLabel;
    // scaled() ignores the aspect ratio by default, so the 640×400 picture is squeezed to exactly
    // 300×170.
    stage->setPixmap(QPixmap::fromImage(picture.scaled(300, 170)));
    stage->setFixedSize(300, 170);
    auto* waiting = new QWaitingDialog(stage);
    // Centres the dialog in the stage; a 100×60 dialog would land at (100, 55).
    waiting->move((stage->width() - waiting->width()) / 2, (stage->height() - waiting->height()) / 2);
    waiting->show();
    auto* stageBox = new QHBoxLayout;
    stageBox->addWidget(stage);
    stageBox->addStretch(1);
    v->addWidget(group(QStringLiteral("QWaitingDialog over a picture"), stageBox));
    v->addStretch(1);
    return column;
}

QWidget* colourColumn()
{
    auto* column = new QWidget;
    auto* v = new QVBoxLayout(column);
    v->setContentsMargins(0, 0, 0, 0);

    auto* pickers = new QVBoxLayout;
    auto* picker = new QColorWidget;
    picker->setColor(QColor(67, 156, 243));
    pickers->addWidget(picker);
    auto* row = new QHBoxLayout;
    auto* square = new QColorSquare;
    square->setFixedSize(120, 90);
    // The two squares sit at low and high value so the marker's colour can be compared on each.
    square->setColor(QColor::fromHsv(120, 200, 90));
    row->addWidget(square);
    auto* bright = new QColorSquare;
    bright->setFixedSize(120, 90);
    bright->setColor(QColor::fromHsv(280, 150, 230));
    row->addWidget(bright);
    auto* preview = new QColorPreview;
    preview->setFixedSize(24, 24);
    preview->setColor(QColor(220, 60, 60));
    row->addWidget(preview, 0, Qt::AlignTop);
    row->addStretch(1);
    pickers->addLayout(row);
    pickers->addWidget(caption(QStringLiteral("marker white on the dark half, black on the light half")));
    v->addWidget(group(QStringLiteral("Colour picker"), pickers));

    auto* small = new QFormLayout;
    auto* wrap = new CheckBoxWordWrap(QStringLiteral(
        "Keep the original file's date and time on the converted copy, also when it is written to another folder"));
    // A long label makes the checkbox wrap over several lines in the column's width.
    wrap->setChecked(true);
    small->addRow(wrap);
    auto* intEdit = new QLineEdit;
    // The validator is parented to the line edit so it is destroyed with it.
    intEdit->setValidator(new RSIntValidator(10, 100, intEdit));
    intEdit->setPlaceholderText(QStringLiteral("10 .. 100"));
    small->addRow(QStringLiteral("RSIntValidator"), intEdit);
    auto* doubleEdit = new QLineEdit;
    doubleEdit->setValidator(new RSDoubleValidator(0.1, 1.0, 2, doubleEdit));
    doubleEdit->setPlaceholderText(QStringLiteral("0.10 .. 1.00"));
    small->addRow(QStringLiteral("RSDoubleValidator"), doubleEdit);
    auto* list = new QNoMouseWheelListWidget;
    for (int i = 1; i <= 12; ++i)
        list->addItem(QStringLiteral("List entry %1").arg(i));
    // Twelve entries in 80 px make the list scroll.
    list->setFixedHeight(80);
    small->addRow(QStringLiteral("QNoMouseWheelListWidget"), list);
    v->addWidget(group(QStringLiteral("Small widgets"), small));

    auto* histograms = new QHBoxLayout;
    auto* gradient = new QHistogramWidget;
    gradient->setFixedSize(256, 60);
    // A disc fading from white at the centre to black at the rim on a
    // transparent ground (not counted): more pixels in every ring outwards,
    // so the bars fall from left to right.
    QImage ramp(200, 200, QImage::Format_ARGB32);
    ramp.fill(Qt::transparent);
    {
        QPainter p(&ramp);
        QRadialGradient fade(100, 100, 100);
        fade.setColorAt(0, Qt::white);
        fade.setColorAt(1, Qt::black);
        p.setPen(Qt::NoPen);
        p.setBrush(fade);
        p.drawEllipse(ramp.rect());
    }
    gradient->setImage(ramp);
    histograms->addWidget(gradient);
    // Left with no image to show the widget's empty state.
    auto* empty = new QHistogramWidget;
    empty->setFixedSize(64, 60);
    histograms->addWidget(empty);
    histograms->addStretch(1);
    v->addWidget(group(QStringLiteral("QHistogramWidget: radial fade, empty"), histograms));
    v->addStretch(1);
    return column;
}

void showPopups(QWidget* window)
{
    // As the editing screen shows it: a top-level frameless dialog. Shown
    // first, since a window that appears later would close the popups.
    auto* waiting = new QWaitingDialog(window);
    // The flags make the dialog a top-level frameless window, unlike the child one over the
    // picture.
    waiting->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Placed at (1000, 300) in window coordinates, turned into screen coordinates.
    waiting->move(window->mapToGlobal(QPoint(1000, 300)));
    waiting->show();

    // The delay lets the dialog appear before the popups, as the comment above requires.
    QTimer::singleShot(300, window, [window] {
        auto* popup = new QPopupColorWidget(window);
        popup->setColor(QColor(200, 60, 120));
        popup->adjustSize();
        popup->showAt(window->mapToGlobal(QPoint(40, 60)));

        const QPoint anchor = window->mapToGlobal(QPoint(700, 420));
        // The popup's tip is placed at the anchor, and the window's geometry is passed along with
        // the anchor and size.
        auto* triangle = new TrianglePopupWidget(anchor, QSize(240, 90), window->geometry(), window);
        triangle->setFillColor(QColor(0xf4, 0xf4, 0xf4));
        auto* text = new QLabel(QStringLiteral("The tip of this popup touches the anchor point."));
        text->setWordWrap(true);
        text->setStyleSheet(QStringLiteral("color:#222222;"));
        triangle->addWidget(text);
        triangle->show();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // Defaults to "all", so running with no options shows the full gallery and the toast.
    QCommandLineOption sceneOption(QStringLiteral("scene"), QStringLiteral("all, popups or toolbox"),
                                   QStringLiteral("name"), QStringLiteral("all"));
    QCommandLineOption quitOption(QStringLiteral("quit-after"), QStringLiteral("Quit after ms milliseconds."),
                                  QStringLiteral("ms"));
    parser.addOptions({sceneOption, quitOption});
    parser.process(app);
    const QString scene = parser.value(sceneOption);

    // Applied before any widget is built, so every widget is created under the font, style and
    // sheet.
    applyProgramLook(app);
    // One picture is shared by the tool box histogram and the waiting dialog stage.
    const QImage picture = samplePicture(QSize(640, 400));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Widget kit gallery"));
    auto* grid = new QHBoxLayout(&window);
    // "toolbox" shows the tool box column alone at its own size. Every other name, unknown ones
    // included, gets the three-column layout, but only "all" and "popups" add anything on top.
    if (scene == QLatin1String("toolbox")) {
        window.resize(360, 560);
        grid->addWidget(toolBoxColumn(picture));
    } else {
        window.resize(1340, 730);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(toolBoxColumn(picture));
        // The tool box column scrolls at a fixed 360 px while the other two columns share the
        // remaining width equally.
        scroll->setFixedWidth(360);
        grid->addWidget(scroll);
        grid->addWidget(slidersColumn(picture), 1);
        grid->addWidget(colourColumn(), 1);
    }
    // A fixed position keeps the screenshot framing the same from run to run.
    window.move(10, 10);
    window.show();

    if (scene == QLatin1String("all")) {
        QTimer::singleShot(100, &window, [&window] {
            // The toast is given 600000 ms, ten minutes, so it is still showing when the
            // screenshot is taken.
            QToast::showText(QStringLiteral("The current file cannot be opened. It is either damaged or unsupported."),
                             600000, 0.5, 0.93, &window);
        });
    } else if (scene == QLatin1String("popups")) {
        QTimer::singleShot(100, &window, [&window] { showPopups(&window); });
    }
    // The quit timer is only armed when --quit-after is given; otherwise the gallery stays open
    // until closed.
    if (parser.isSet(quitOption))
        QTimer::singleShot(parser.value(quitOption).toInt(), &app, &QApplication::quit);
    return app.exec();
}
