#pragma once
// A picture held either drawn or as the way to draw it; drawn the first time
// it is asked for, so that pictures of hidden boxes cost nothing until shown.

#include <QImage>

#include <functional>

class LazyPicture {
public:
    void set(const QImage &image)
    {
        m_picture = image;
        m_draw = nullptr;
    }
    void set(std::function<QImage()> draw)
    {
        m_picture = QImage();
        m_draw = std::move(draw);
    }
    const QImage &get() const
    {
        if (m_draw) {
            m_picture = m_draw();
            m_draw = nullptr;
        }
        return m_picture;
    }
    bool isSet() const { return m_draw || !m_picture.isNull(); }
    // Whether image is this picture; never while it is not drawn yet, as
    // nothing can show it before.
    bool holds(const QImage &image) const
    {
        return !m_draw && !m_picture.isNull() && m_picture.cacheKey() == image.cacheKey();
    }

private:
    mutable QImage m_picture;
    mutable std::function<QImage()> m_draw;
};
