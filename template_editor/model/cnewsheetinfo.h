#pragma once

#include <QString>

// What the New dialog hands the new document: the paper, the template name and
// the grid of photo cells to lay out. Lengths are printer pixels; the cell
// size is the photo turned by its rotation, without the cut margin.
class CNewSheetInfo
{
public:
    virtual ~CNewSheetInfo() = default;

    virtual void SetPaperIndex(int index) { m_paperIndex = index; }
    virtual int GetPaperIndex() const { return m_paperIndex; }
    virtual void SetName(const QString &name) { m_name = name; }
    virtual QString GetName() const { return m_name; }
    virtual void SetCellWidth(int width) { m_cellWidth = width; }
    virtual int GetCellWidth() const { return m_cellWidth; }
    virtual void SetCellHeight(int height) { m_cellHeight = height; }
    virtual int GetCellHeight() const { return m_cellHeight; }
    virtual void SetColumns(int columns) { m_columns = columns; }
    virtual int GetColumns() const { return m_columns; }
    virtual void SetRows(int rows) { m_rows = rows; }
    virtual int GetRows() const { return m_rows; }
    virtual void SetCount(int count) { m_count = count; }
    virtual int GetCount() const { return m_count; }
    virtual void SetGapX(int gap) { m_gapX = gap; }
    virtual int GetGapX() const { return m_gapX; }
    virtual void SetGapY(int gap) { m_gapY = gap; }
    virtual int GetGapY() const { return m_gapY; }
    virtual void SetHeadLine(int headLine) { m_headLine = headLine; }
    virtual int GetHeadLine() const { return m_headLine; }
    virtual void SetFaceSize(int faceSize) { m_faceSize = faceSize; }
    virtual int GetFaceSize() const { return m_faceSize; }
    virtual void SetCutMargin(int margin) { m_cutMargin = margin; }
    virtual int GetCutMargin() const { return m_cutMargin; }
    // 1 for ID photos (guides apply), 0 for portraits.
    virtual void SetIdPhoto(int idPhoto) { m_idPhoto = idPhoto; }
    virtual int GetIdPhoto() const { return m_idPhoto; }
    virtual void SetRotation(int rotation) { m_rotation = rotation; }
    virtual int GetRotation() const { return m_rotation; }
    // Set: every photo gets the same caption, so all form one group.
    virtual void SetOneGroup(int oneGroup) { m_oneGroup = oneGroup; }
    virtual int GetOneGroup() const { return m_oneGroup; }

private:
    int m_paperIndex = 0;
    QString m_name;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_count = 0;
    int m_gapX = 0;
    int m_gapY = 0;
    int m_headLine = 0;
    int m_faceSize = 0;
    int m_cutMargin = 0;
    int m_idPhoto = 0;
    int m_rotation = 0;
    int m_oneGroup = 1;
};
