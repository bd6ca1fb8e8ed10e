// A main window on the offscreen platform, made in a working folder of its
// own that holds the band pictures, with helpers to read what it shows.
#pragma once

#include "ColourSelector.h"
#include "kaltrin_unit.h"
#include "test_support.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.copyBandPictures();
        FourBands = FiveBands = SixBands = false;
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    QString Result() const { return form->mm1->toPlainText(); }

    // The picture index slot `k` shows, 0 for none; -1 for a picture that is
    // none of the twelve.
    int SlotPicture(int k) const
    {
        const QPixmap shown = form->BandSlots()[std::size_t(k - 1)]->pixmap();
        if (shown.isNull())
            return 0;
        for (int i = 1; i <= 12; ++i)
            if (shown.cacheKey() == form->ColorBitmaps[std::size_t(i)].cacheKey())
                return i;
        return -1;
    }

    std::array<int, 6> SlotPictures() const
    {
        std::array<int, 6> out{};
        for (int k = 1; k <= 6; ++k)
            out[std::size_t(k - 1)] = SlotPicture(k);
        return out;
    }

    ScopedWorkingFolder folder;
    std::unique_ptr<TForm1> form;
};
