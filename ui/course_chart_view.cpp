#include "ui/course_chart_view.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "ui/result_notice.h"

namespace {

const QColor kBalanceColor(0x1f, 0x4e, 0x79);
// The second balance: another hue, and dashed, so that the two lines are told
// apart in print and without telling the colours apart.
const QColor kSecondBalanceColor(0xa5, 0x1c, 0x30);
const QList<qreal> kSecondBalanceDashes = {7, 4};
// The parts in their order; a part beyond these is grey.
const QColor kPartColors[] = {QColor(0xd9, 0x6c, 0x2c), QColor(0x5b, 0x9b, 0x4f),
                              QColor(0x80, 0x64, 0xa2)};
const QColor kGridColor(0xe4, 0xe4, 0xe4);
const QColor kAxisColor(0x9a, 0x9a, 0x9a);
const QColor kTextColor(0x33, 0x33, 0x33);

QColor PartColor(std::size_t part) {
    return part < std::size(kPartColors) ? kPartColors[part] : QColor(0x88, 0x88, 0x88);
}

// The last payment's parts, darker: its column is told apart from the others.
QColor LastColor(std::size_t part) { return PartColor(part).darker(150); }

// Side by side every other part is lighter, so that neighbours differ in
// lightness too, as they must in print and for those who see red and green
// alike; stacked parts keep their colours.
QColor SideBySideColor(std::size_t part) {
    const QColor colour = PartColor(part);
    if (part % 2 == 0) return colour;
    // Three parts of the colour to two of white.
    const auto paler = [](int channel) { return (3 * channel + 2 * 255) / 5; };
    return QColor(paler(colour.red()), paler(colour.green()), paler(colour.blue()));
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

std::optional<ChartKey> KeyOf(int key) {
    switch (key) {
    case Qt::Key_Left: return ChartKey::Left;
    case Qt::Key_Right: return ChartKey::Right;
    case Qt::Key_PageUp: return ChartKey::PageUp;
    case Qt::Key_PageDown: return ChartKey::PageDown;
    case Qt::Key_Home: return ChartKey::Home;
    case Qt::Key_End: return ChartKey::End;
    default: return std::nullopt;
    }
}

// The painting, piece by piece, for the one paintEvent.
class ChartPainter {
public:
    ChartPainter(QPainter& painter, const ChartSeries& series, const ChartLayout& layout)
        : p_(painter), series_(series), layout_(layout) {}

    void Grid() {
        const ChartBox& plot = layout_.plot;
        p_.setPen(QPen(kGridColor, 1));
        for (const AxisMark& mark : layout_.balance.marks) {
            const double y = layout_.BalanceY(mark.value);
            p_.drawLine(QPointF(plot.left, y), QPointF(plot.Right(), y));
        }
        for (const AxisMark& mark : layout_.payments.marks) {
            const double x = layout_.XOfMark(mark.value);
            if (x <= plot.Right()) p_.drawLine(QPointF(x, plot.top), QPointF(x, plot.Bottom()));
        }
    }

    // Every payment but a last one apart in the shape the room allows, part on
    // part or side by side.
    void Parts() {
        const std::int32_t others = layout_.lastApart ? layout_.count - 1 : layout_.count;
        if (others < 1) return;
        p_.setPen(Qt::NoPen);
        if (series_.partsSideBySide) {
            // Side by side the shape is never areas.
            const double width =
                layout_.shape == PartsShape::Bars ? layout_.barWidth : layout_.room;
            for (std::int32_t k = 1; k <= others; ++k)
                Column(k, layout_.XOf(k) - width / 2, width, SideBySideColor);
            return;
        }
        if (layout_.shape == PartsShape::Bars) {
            for (std::int32_t k = 1; k <= others; ++k)
                Column(k, layout_.XOf(k) - layout_.barWidth / 2, layout_.barWidth, PartColor);
            return;
        }
        const bool columns = layout_.shape == PartsShape::Columns;
        p_.setRenderHint(QPainter::Antialiasing, !columns);
        const qsizetype edgePoints = static_cast<qsizetype>(others) * (columns ? 2 : 1);
        QPolygonF below;
        below.reserve(edgePoints);
        for (std::int32_t k = 1; k <= others; ++k) AppendEdge(below, k, 0, columns);
        for (std::size_t part = 0; part < series_.parts.size(); ++part) {
            QPolygonF above;
            above.reserve(edgePoints * 2);
            for (std::int32_t k = 1; k <= others; ++k)
                AppendEdge(above, k, Stack(k, part + 1), columns);
            QPolygonF shape = above;
            for (qsizetype i = below.size() - 1; i >= 0; --i) shape.append(below[i]);
            p_.setBrush(PartColor(part));
            p_.drawPolygon(shape);
            below = std::move(above);
        }
        p_.setRenderHint(QPainter::Antialiasing, false);
    }

    void LastPayment() {
        if (layout_.count < 1 || !layout_.lastApart) return;
        p_.setPen(Qt::NoPen);
        Column(layout_.count, layout_.last.left, layout_.last.width, LastColor);
    }

    void Axes() {
        const ChartBox& plot = layout_.plot;
        p_.setPen(QPen(kAxisColor, 1));
        p_.drawLine(QPointF(plot.left, plot.Bottom()), QPointF(plot.Right(), plot.Bottom()));
        p_.drawLine(QPointF(plot.Right(), plot.top), QPointF(plot.Right(), plot.Bottom()));
        p_.setPen(QPen(BalanceAxisColor(), 1));
        p_.drawLine(QPointF(plot.left, plot.top), QPointF(plot.left, plot.Bottom()));
    }

    void Labels(double lineHeight) {
        const ChartBox& plot = layout_.plot;
        const double gap = layout_.markLabelGap;
        const double wide = 1000;
        p_.setPen(BalanceAxisColor());
        for (const AxisMark& mark : layout_.balance.marks) {
            const double y = layout_.BalanceY(mark.value);
            p_.drawText(QRectF(plot.left - gap - wide, y - lineHeight / 2, wide, lineHeight),
                        Qt::AlignRight | Qt::AlignVCenter, Text(mark.label));
        }
        p_.setPen(kTextColor);
        for (const AxisMark& mark : layout_.parts.marks) {
            const double y = layout_.PartsY(mark.value);
            p_.drawText(QRectF(plot.Right() + gap, y - lineHeight / 2, wide, lineHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, Text(mark.label));
        }
        for (const AxisMark& mark : layout_.payments.marks) {
            const double x = layout_.XOfMark(mark.value);
            p_.drawText(QRectF(x - wide / 2, layout_.paymentLabelsTop, wide, lineHeight),
                        Qt::AlignHCenter | Qt::AlignTop, Text(mark.label));
        }
    }

    void Titles(double width, double lineHeight) {
        QFont bold = p_.font();
        bold.setBold(true);
        p_.save();
        p_.setFont(bold);
        const ChartBox& plot = layout_.plot;
        p_.setPen(kTextColor);
        p_.drawText(QRectF(0, layout_.paymentTitleTop, width, lineHeight), Qt::AlignHCenter,
                    Text(series_.paymentAxis));
        const double middle = plot.top + plot.height / 2;
        for (const auto& [x, text, color] :
             {std::tuple{layout_.balanceTitleX, series_.balanceAxis, BalanceAxisColor()},
              std::tuple{layout_.partsTitleX, series_.partsAxis, kTextColor}}) {
            p_.save();
            p_.translate(x, middle);
            p_.rotate(-90);
            p_.setPen(color);
            p_.drawText(QRectF(-plot.height, -lineHeight / 2, 2 * plot.height, lineHeight),
                        Qt::AlignCenter, Text(text));
            p_.restore();
        }
        p_.restore();
    }

    void BalanceLines() {
        QPen pen(kBalanceColor, 1);
        BalanceLine(series_.opening, series_.balances, pen);
        if (series_.secondBalances.empty()) return;
        pen.setColor(kSecondBalanceColor);
        pen.setDashPattern(kSecondBalanceDashes);
        BalanceLine(series_.secondOpening, series_.secondBalances, pen);
    }

    // The pointed payment marked on each balance line.
    void Marker(int payment) {
        if (payment < 1 || payment > layout_.count) return;
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(QPen(Qt::white, 2));
        const double x = layout_.XOf(payment);
        const std::size_t at = static_cast<std::size_t>(payment - 1);
        if (!series_.secondBalances.empty()) {
            p_.setBrush(kSecondBalanceColor);
            p_.drawEllipse(QPointF(x, layout_.BalanceY(series_.secondBalances[at])), 6, 6);
        }
        p_.setBrush(kBalanceColor);
        p_.drawEllipse(QPointF(x, layout_.BalanceY(series_.balances[at])), 6, 6);
    }

    void Legend(double lineHeight) {
        const std::vector<std::string> texts = ChartLayout::LegendTexts(series_);
        const double size = layout_.sampleSize;
        const std::size_t parts = series_.parts.size();
        // After the parts: any last payment apart, then the lines.
        const std::size_t firstLine = parts + (layout_.lastApart ? 1 : 0);
        p_.setRenderHint(QPainter::Antialiasing, false);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const double left = layout_.legendLeft[i];
            const double top = layout_.legendTop[i];
            const double sampleWidth = layout_.legendSampleWidth[i];
            const double sampleTop = top + (lineHeight - size) / 2;
            const QRectF sample(left, sampleTop, size, size);
            if (i < parts) {
                p_.fillRect(sample, series_.partsSideBySide ? SideBySideColor(i) : PartColor(i));
            } else if (i < firstLine) {
                // The last payment's colours, one stripe a part, the first at the bottom.
                const double stripe = size / static_cast<double>(std::max<std::size_t>(parts, 1));
                for (std::size_t part = 0; part < parts; ++part) {
                    p_.fillRect(QRectF(left, sampleTop + size - stripe * (part + 1), size, stripe),
                                LastColor(part));
                }
            } else if (i == firstLine) {
                p_.fillRect(QRectF(left, sampleTop + size / 2 - 1, sampleWidth, 2), kBalanceColor);
            } else {
                DashedSample(left, sampleTop + size / 2 - 1, sampleWidth);
            }
            p_.setPen(kTextColor);
            p_.drawText(QRectF(left + sampleWidth + lineHeight / 4, top, 1000, lineHeight),
                        Qt::AlignLeft | Qt::AlignVCenter, Text(texts[i]));
        }
    }

private:
    // The left axis in the balance line's colour, unless two lines share it.
    QColor BalanceAxisColor() const {
        return series_.secondBalances.empty() ? kBalanceColor : kTextColor;
    }

    void BalanceLine(long double opening, const std::vector<long double>& balances, QPen pen) {
        QPolygonF line;
        line.reserve(layout_.count + 1);
        line.append(QPointF(layout_.XOfMark(0), layout_.BalanceY(opening)));
        for (std::int32_t k = 1; k <= layout_.count; ++k) {
            line.append(QPointF(layout_.XOf(k),
                                layout_.BalanceY(balances[static_cast<std::size_t>(k - 1)])));
        }
        // Lines a device pixel wide side by side, each one lower, make a line
        // of two of our pixels: Qt draws a line a device pixel wide along its own
        // fast path, and strokes a wider one by building its outline, ten times
        // as slowly. A dashed one's strands have their dashes in the same places.
        const double ratio = p_.device()->devicePixelRatioF();
        const int strands = std::max(1, qRound(2 * ratio));
        p_.setRenderHint(QPainter::Antialiasing, true);
        pen.setCosmetic(true);
        p_.setPen(pen);
        for (int strand = 0; strand < strands; ++strand) {
            p_.drawPolyline(line);
            line.translate(0, 1 / ratio);
        }
    }

    // The second line's sample: its dashes, two pixels high, `width` long.
    void DashedSample(double left, double top, double width) {
        const double dash = kSecondBalanceDashes[0];
        const double gap = kSecondBalanceDashes[1];
        for (double x = 0; x < width; x += dash + gap)
            p_.fillRect(QRectF(left + x, top, std::min(dash, width - x), 2), kSecondBalanceColor);
    }

    // Payment k's first `parts` parts added up.
    long double Stack(std::int32_t k, std::size_t parts) const {
        long double sum = 0;
        for (std::size_t part = 0; part < parts; ++part)
            sum += series_.parts[part].amounts[static_cast<std::size_t>(k - 1)];
        return sum;
    }

    // A payment's share of an area's edge: its point, or the top of its column.
    void AppendEdge(QPolygonF& edge, std::int32_t k, long double amount, bool asColumn) const {
        const double y = layout_.PartsY(amount);
        const double x = layout_.XOf(k);
        if (asColumn) {
            edge.append({QPointF(x - layout_.room / 2, y), QPointF(x + layout_.room / 2, y)});
        } else {
            edge.append(QPointF(x, y));
        }
    }

    // Payment k's parts between `left` and `left + width`, each on the one
    // below, or side by side in equal shares of the width.
    void Column(std::int32_t k, double left, double width, QColor (*color)(std::size_t)) {
        const std::size_t parts = series_.parts.size();
        const bool sideBySide = series_.partsSideBySide;
        const double share = sideBySide ? width / static_cast<double>(parts) : width;
        long double below = 0;
        for (std::size_t part = 0; part < parts; ++part) {
            const long double amount = series_.parts[part].amounts[static_cast<std::size_t>(k - 1)];
            const long double above = below + amount;
            const double top = layout_.PartsY(std::max(below, above));
            const double bottom = layout_.PartsY(std::min(below, above));
            const double x = sideBySide ? left + share * static_cast<double>(part) : left;
            p_.fillRect(QRectF(x, top, share, bottom - top), color(part));
            if (!sideBySide) below = above;
        }
    }

    QPainter& p_;
    const ChartSeries& series_;
    const ChartLayout& layout_;
};

}  // namespace

CourseChartView::CourseChartView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Relayout();
}

void CourseChartView::SetSeries(ChartSeries series) {
    series_ = std::move(series);
    pointed_ = 0;
    setAccessibleDescription(SpokenForm(Text(series_.description)));
    Relayout();
    update();
}

void CourseChartView::PointAt(int payment) {
    if (payment < 1 || payment > series_.Count()) return;
    pointed_ = payment;
    update();
    emit PaymentPointed(payment);
}

// Without the focus frame, which is no part of the chart.
QImage CourseChartView::Picture() {
    picturing_ = true;
    const QImage picture = grab().toImage();
    picturing_ = false;
    return picture;
}

QSize CourseChartView::sizeHint() const { return {700, 400}; }

QSize CourseChartView::minimumSizeHint() const { return {160, 120}; }

void CourseChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const double lineHeight = QFontMetricsF(font()).height();
    if (series_.Count() == 0) {
        painter.setPen(kTextColor);
        painter.drawText(QRectF(rect()).adjusted(lineHeight, lineHeight, -lineHeight, -lineHeight),
                         Qt::AlignCenter | Qt::TextWordWrap, Text(series_.description));
    } else {
        ChartPainter chart(painter, series_, layout_);
        chart.Grid();
        chart.Parts();
        chart.LastPayment();
        chart.Axes();
        chart.Labels(lineHeight);
        chart.Titles(width(), lineHeight);
        chart.BalanceLines();
        chart.Marker(pointed_);
        chart.Legend(lineHeight);
    }
    if (hasFocus() && !picturing_) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(kAxisColor, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void CourseChartView::resizeEvent(QResizeEvent* event) {
    Relayout();
    QWidget::resizeEvent(event);
}

void CourseChartView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) Relayout();
    QWidget::changeEvent(event);
}

void CourseChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // A screen reader hears a payment once, not at every move over it.
    const int payment = PaymentAt(layout_, at.x(), at.y());
    if (payment != 0 && payment != pointed_) PointAt(payment);
    QWidget::mouseMoveEvent(event);
}

void CourseChartView::keyPressEvent(QKeyEvent* event) {
    const std::optional<ChartKey> key = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
                                            ? KeyOf(event->key())
                                            : std::nullopt;
    if (key && series_.Count() > 0) {
        PointAt(PaymentAfterKey(*key, pointed_, series_.Count()));
        return;
    }
    QWidget::keyPressEvent(event);
}

void CourseChartView::Relayout() {
    const QFontMetricsF metrics(font());
    const ChartFont measure{metrics.height(), [&metrics](const std::string& text) {
                                return metrics.horizontalAdvance(Text(text));
                            }};
    layout_ = LayoutChart(series_, width(), height(), measure);
}
