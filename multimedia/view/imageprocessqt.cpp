// The parts of ImageProcess that only the view library has: they draw with Qt.
#include "multimedia/videoedit/imageprocess.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <nlohmann/json.hpp>

#include <opencv2/core.hpp>

namespace multimedia {

// The matrix's own row step is used, so a region of another matrix converts
// without reading past its row ends.
QImage ImageProcess::cvMat2QImage(const cv::Mat& picture)
{
    const int bytesPerLine = static_cast<int>(picture.step);
    switch (picture.type()) {
    case CV_8UC4:
        return QImage(picture.data, picture.cols, picture.rows, bytesPerLine, QImage::Format_ARGB32).copy();
    case CV_8UC3:
        return QImage(picture.data, picture.cols, picture.rows, bytesPerLine, QImage::Format_RGB888).rgbSwapped();
    case CV_8UC1:
        return QImage(picture.data, picture.cols, picture.rows, bytesPerLine, QImage::Format_Grayscale8).copy();
    default:
        return QImage();
    }
}

// Draws the entry's "text" in yellow at the centre of the picture.
cv::Mat ImageProcess::addText(cv::Mat picture, std::string json, Item&)
{
    nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    auto text = settings.is_object() ? settings.find("text") : settings.end();
    if (picture.empty() || picture.type() != CV_8UC3 || text == settings.end() || !text->is_string()) {
        return picture;
    }
    cv::Mat result = picture.clone();
    QImage canvas(result.data, result.cols, result.rows, static_cast<int>(result.step), QImage::Format_BGR888);
    QPainter painter(&canvas);
    QFont font;
    font.setPixelSize(std::max(8, result.rows / 10));
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 0));
    painter.drawText(canvas.rect(), Qt::AlignCenter, QString::fromStdString(text->get<std::string>()));
    painter.end();
    return result;
}

}  // namespace multimedia
