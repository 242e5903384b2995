/*
 * Streams a workbook straight into a zip file: each cell is appended as XML to m_buf, and full
 * blocks of rows are deflated on worker threads into a temporary file. When a sheet ends, its CRC
 * and sizes are known, so its header and packed bytes are copied into the book's file, which is
 * written front to back without seeking. close() ends the last sheet, adds the parts that depend
 * on the number of sheets and styles, and finishes with the zip directory. The order is strict:
 * sheets one after another, rows downwards, cells left to right, and column widths before a
 * sheet's second row. A failure in close(), or a book destroyed unclosed, removes the file.
 */
#include "xlsx/XlsxStream.h"

#include "xlsx/Binary.h"

#include <QDateTime>
#include <QFile>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <tuple>
#include <zlib.h>

namespace xlsx::detail {

// The limit itself already counts as too big, because 0xFFFFFFFF in a 32-bit zip field is the
// marker that sends a reader to the zip64 record.
std::uint64_t StreamBook::zip64Limit = 0xFFFFFFFFu;

namespace {

constexpr size_t kDeflateAt = 1 << 20; // bytes of XML gathered before they are deflated, a block
constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;
// An exact binary fraction (2340/256), so startSheetData() can compare with == against what
// setColumnWidth() computes: 8.43 gives 59 + 5 = 64 pixels, and floor(64 / 7 * 256) is 2340.
constexpr double kDefaultWidth = 9.140625; // 8.43 characters, the sheet's own

[[noreturn]] void fail(const QString& what)
{
    throw std::runtime_error(what.toStdString());
}

// The entries' stamp, in the zip's MS-DOS form.
std::pair<std::uint16_t, std::uint16_t> dosNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Hours from bit 11, minutes from bit 5, seconds halved to fit five bits: 13:45:30 is 26624 +
    // 1440 + 15 = 28079.
    const auto time = static_cast<std::uint16_t>((t.hour() << 11) | (t.minute() << 5) | (t.second() / 2));
    // Years count from 1980, so an earlier clock is raised to it rather than going negative; the
    // year 2000 contributes 20 << 9 = 10240.
    const auto date = static_cast<std::uint16_t>(((std::max(d.year(), 1980) - 1980) << 9) | (d.month() << 5) | d.day());
    return {time, date};
}

void escape(std::string& out, const char* s, size_t n)
{
    // Works on bytes: those of a multi-byte UTF-8 character are all 0x80 or more and pass through
    // untouched. For "a<b" the run "a" is appended, then "&lt;", and the last append after the
    // loop adds "b".
    size_t from = 0; // the run of characters taken as they are, appended at once
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // Below 0x20 just tab and newline stay as they are. A carriage return is escaped to
        // _x000D_, since an XML reader would otherwise turn it into a newline.
        if (c >= 0x20 ? c != '&' && c != '<' && c != '>' : c == '\t' || c == '\n')
            continue;
        out.append(s + from, i - from);
        from = i + 1;
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: {
            // Not a character XML takes: the spreadsheets' own escape for it.
            char hex[8];
            std::snprintf(hex, sizeof hex, "_x%04X_", c);
            out += hex;
        }
        }
    }
    out.append(s + from, n - from);
}

void attribute(std::string& out, const QByteArray& s)
{
    // The value stands between double quotes, so a quote must be escaped here, which escape() does
    // not do. Passing one byte at a time is enough because escape() judges each byte by itself.
    for (char c : s) {
        if (c == '"')
            out += "&quot;";
        else
            escape(out, &c, 1);
    }
}

// The cell's reference, "A1" to "XFD1048576".
void reference(std::string& out, int row, int col)
{
    // Three letters are the most a column takes (16384 is XFD), given that cell() has checked the
    // range.
    char letters[4];
    int n = 0;
    // Base 26 without a zero digit, hence the c - 1 in both places. Column 27 starts as c = 28,
    // giving 'B', then c = 1, giving 'A'; the letters come out last first and are appended in
    // reverse as "AB".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        letters[n++] = static_cast<char>('A' + (c - 1) % 26);
    while (n > 0)
        out += letters[--n];
    char digits[12];
    const auto r = std::to_chars(digits, digits + sizeof digits, row + 1);
    out.append(digits, r.ptr);
}

// As printf's "%.16G".
void number(std::string& out, double v)
{
    char digits[40];
    // to_chars ignores the locale, so the decimal separator is a point everywhere, as the XML
    // needs. With 16 digits 0.1 stays "0.1"; a 17th would show 0.10000000000000001.
    const auto r = std::to_chars(digits, digits + sizeof digits, v, std::chars_format::general, 16);
    // Raises the exponent's letter: 1e+20 becomes 1E+20.
    for (char* p = digits; p != r.ptr; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    out.append(digits, r.ptr);
}

} // namespace

// A part's XML deflated on threads of its own while the rows go on being written: it is cut in
// blocks, each deflated as a stream of its own primed with the 32 KB before it and ended on a
// byte boundary, so that the blocks laid end to end, in order, are the part's one stream.
struct StreamBook::Deflater {
    // One piece of the part, shared by the order queue and the thread packing it. That thread
    // alone touches the contents until done is set under the mutex; after that they belong to the
    // writer.
    struct Block {
        std::string in, dictionary, out;
        std::uint32_t crc = 0;
        // A worker cannot raise to the caller, so it records failed and write() raises it on the
        // writer's thread.
        bool last = false, done = false, failed = false;
    };

    // An unnamed temporary file, which the system deletes once it is closed.
    std::FILE* file = nullptr;
    // These totals grow in write(), on the feeding thread, and are final once feed() has returned
    // with finish set.
    std::uint32_t crc = 0;
    std::uint64_t size = 0, packed = 0;

    explicit Deflater(unsigned threads)
    {
        // With zero threads feed() packs each block itself, which is how putEntry() uses it.
        file = std::tmpfile();
        if (!file)
            fail(QStringLiteral("Não foi possível criar o arquivo temporário da planilha"));
        crc = static_cast<std::uint32_t>(crc32(0, nullptr, 0));
        try {
            for (unsigned i = 0; i < threads; ++i)
                m_workers.emplace_back([this] { work(); });
        } catch (...) {
            // The destructor does not run for a constructor that throws, and destroying a thread
            // not yet joined ends the program, so those already started are stopped here.
            stop();
            std::fclose(file);
            throw;
        }
    }
    ~Deflater()
    {
        // The threads use the mutex and queues of this object, so they must be joined before its
        // members go.
        stop();
        if (file)
            std::fclose(file);
    }

    // Takes `data` (left empty, with room) as the part's next block; `finish` ends the part and
    // returns once all of it is in the file.
    void feed(std::string& data, bool finish)
    {
        auto b = std::make_shared<Block>();
        b->in.swap(data);
        b->last = finish;
        // Taken before m_tail is updated: the dictionary is what comes before this block, not its
        // own end.
        b->dictionary = m_tail;
        // A block of 32 KB or more supplies the whole new tail; a shorter one is added to the old
        // tail, which is then cut from the front.
        if (b->in.size() >= kWindow)
            m_tail.assign(b->in, b->in.size() - kWindow, kWindow);
        else {
            m_tail += b->in;
            if (m_tail.size() > kWindow)
                m_tail.erase(0, m_tail.size() - kWindow);
        }
        if (m_workers.empty()) {
            b->failed = !pack(m_inline, *b);
            b->done = true;
            write(*b);
        } else {
            {
                // Both queues get the block under one lock. m_todo loses it when a thread takes
                // it, m_order when it is in the file, which is what keeps the blocks in sequence
                // whichever thread finishes first.
                std::lock_guard<std::mutex> l(m_mutex);
                m_todo.push_back(b);
                m_order.push_back(b);
            }
            m_work.notify_one();
            drain(finish);
        }
        // Hands back an emptied string with its capacity, so the next block need not grow from
        // nothing.
        if (!m_spare.empty()) {
            data.swap(m_spare.back());
            m_spare.pop_back();
        }
    }

private:
    // The furthest back a deflate match can reach, so a longer dictionary would gain nothing.
    static constexpr size_t kWindow = 32768;

    // One per thread, kept from block to block so that zlib's memory is allocated once.
    struct Stream {
        z_stream z{};
        bool ready = false;
        ~Stream()
        {
            if (ready)
                deflateEnd(&z);
        }
    };

    // Touches just the stream and block it is given, so it needs no lock.
    static bool pack(Stream& s, Block& b)
    {
        if (!s.ready) {
            // Level 1 favours speed. The negative window bits ask for raw deflate, without zlib's
            // header and trailer, as a zip entry holds it.
            if (deflateInit2(&s.z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
                return false;
            s.ready = true;
        } else if (deflateReset(&s.z) != Z_OK) {
            return false;
        }
        z_stream& z = s.z;
        // The dictionary is not stored anywhere: a reader inflating the blocks in order has just
        // produced those same 32 KB, so matches into them resolve. This is also why the blocks
        // cannot be reordered.
        if (!b.dictionary.empty()
            && deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(b.dictionary.data()), static_cast<uInt>(b.dictionary.size())) != Z_OK)
            return false;
        // Each block's CRC starts afresh, so the threads need not know the blocks before; write()
        // joins them.
        b.crc = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(b.in.data()), static_cast<uInt>(b.in.size())));
        b.out.resize(deflateBound(&z, static_cast<uLong>(b.in.size())) + 64);
        z.next_in = reinterpret_cast<Bytef*>(b.in.data());
        z.avail_in = static_cast<uInt>(b.in.size());
        size_t used = 0;
        // Z_SYNC_FLUSH ends on a byte boundary without marking the end of the stream, so another
        // block can follow. Z_FINISH sets that mark and belongs to the last block alone.
        const int flush = b.last ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            if (used == b.out.size())
                b.out.resize(b.out.size() * 2);
            z.next_out = reinterpret_cast<Bytef*>(b.out.data() + used);
            z.avail_out = static_cast<uInt>(b.out.size() - used);
            const int rc = deflate(&z, flush);
            if (rc == Z_STREAM_ERROR)
                return false;
            used = b.out.size() - z.avail_out;
            // A flush is complete when the input is used up and room is left in the output. With
            // the output exactly full, zlib may still hold bytes, so the loop doubles the buffer
            // and calls again.
            if (b.last ? rc == Z_STREAM_END : (z.avail_in == 0 && z.avail_out > 0))
                break;
        }
        b.out.resize(used);
        return true;
    }

    void work()
    {
        Stream s;
        for (;;) {
            std::shared_ptr<Block> b;
            {
                std::unique_lock<std::mutex> l(m_mutex);
                // The condition is checked under the lock, so a block queued before the wait
                // begins is not missed.
                m_work.wait(l, [this] { return m_stopping || !m_todo.empty(); });
                // Stopping wins over waiting blocks, which are then dropped. After a finished part
                // none are left, as feed() has drained them all.
                if (m_stopping)
                    return;
                b = std::move(m_todo.front());
                m_todo.pop_front();
            }
            // Packed outside the lock, so that the threads really run side by side.
            const bool good = pack(s, *b);
            {
                // Set under the mutex that drain() waits on: it cannot miss the change, and it
                // sees the output and CRC complete.
                std::lock_guard<std::mutex> l(m_mutex);
                b->failed = !good;
                b->done = true;
            }
            m_done.notify_all();
        }
    }

    // Lays the blocks deflated into the file, in order; waits for the first while too many are
    // on their way (memory stays flat), or for all of them at the end.
    void drain(bool all)
    {
        // With 4 threads up to 9 blocks may be pending; a tenth makes the writer wait for the
        // oldest.
        const size_t inFlight = m_workers.size() * 2 + 1;
        std::unique_lock<std::mutex> l(m_mutex);
        while (!m_order.empty()) {
            std::shared_ptr<Block> b = m_order.front();
            if (!b->done) {
                if (!all && m_order.size() <= inFlight)
                    break;
                m_done.wait(l, [&b] { return b->done; });
            }
            m_order.pop_front();
            // The lock is released during the disk write so that the threads can go on taking and
            // finishing blocks. Only the feeding thread adds to or removes from m_order, so its
            // order holds meanwhile.
            l.unlock();
            write(*b);
            l.lock();
        }
    }

    void write(Block& b)
    {
        if (b.failed)
            fail(QStringLiteral("Não foi possível comprimir a planilha"));
        // Gives the CRC of the two stretches laid end to end from their own CRCs and the second
        // one's length, without reading the data again. It depends on order, so blocks must arrive
        // here in the part's sequence.
        crc = static_cast<std::uint32_t>(crc32_combine(crc, b.crc, static_cast<z_off_t>(b.in.size())));
        size += b.in.size();
        if (!b.out.empty() && std::fwrite(b.out.data(), 1, b.out.size(), file) != b.out.size())
            fail(QStringLiteral("Não foi possível gravar o arquivo temporário da planilha: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        packed += b.out.size();
        if (m_spare.size() < 2) {
            b.in.clear();
            m_spare.push_back(std::move(b.in));
        }
    }

    void stop()
    {
        {
            // Set under the lock, or a thread that had just checked the flag could fall asleep
            // after the notification and join() would never return. A thread in the middle of a
            // block finishes it first.
            std::lock_guard<std::mutex> l(m_mutex);
            m_stopping = true;
        }
        m_work.notify_all();
        for (std::thread& t : m_workers)
            t.join();
        m_workers.clear();
    }

    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::condition_variable m_work, m_done;
    std::deque<std::shared_ptr<Block>> m_todo;  // not yet taken by a thread
    std::deque<std::shared_ptr<Block>> m_order; // not yet in the file, in the part's order
    bool m_stopping = false;
    std::string m_tail;                // the part's last 32 KB so far: the next block's dictionary
    std::vector<std::string> m_spare;  // blocks' room given back to the writer
    Stream m_inline;                   // without threads
};

// Threads that deflate a sheet beside the one writing it: a few, and one fewer than the cores
// where there are few.
static unsigned deflateThreads()
{
    // The count may be reported as 0 when unknown, which gives one thread, as do 1 to 3 cores; 4
    // cores give two, and 6 or more give four.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 2 ? cores - 2 : 1u, 1u, 4u);
}

StreamBook::StreamBook(const QString& path) : m_path(path)
{
    std::tie(m_time, m_date) = dosNow(); // one stamp for every entry, in its header and the directory
    m_file = std::fopen(QFile::encodeName(path).constData(), "wb");
    if (!m_file)
        fail(QStringLiteral("Não foi possível criar a planilha %1").arg(path));
    // Blocks are cut at the end of a row, so the buffer runs somewhat past kDeflateAt before it is
    // handed over.
    m_buf.reserve(kDeflateAt * 2);
}

StreamBook::~StreamBook()
{
    if (!m_closed)
        discard();
}

void StreamBook::out(const void* data, size_t n)
{
    // Everything bound for the book's file passes through here: m_written is the position that the
    // entries' offsets and the directory's start are taken from.
    if (n && std::fwrite(data, 1, n, m_file) != n)
        fail(QStringLiteral("Erro ao gravar %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
    m_written += n;
}

void StreamBook::addSheet(const QString& name)
{
    // Made first: a sheet that cannot start leaves the one before it open, whole.
    auto z = std::make_unique<Deflater>(deflateThreads());
    // The previous sheet is completed in the file here, so it can no longer be written to.
    if (!m_sheets.empty())
        endSheet();
    Sheet s;
    // Numbered before the sheet is added: an unnamed first sheet becomes "Sheet1".
    s.name = (name.isEmpty() ? QStringLiteral("Sheet%1").arg(m_sheets.size() + 1) : name).toUtf8();
    m_sheets.push_back(std::move(s));
    m_z = std::move(z);
    m_buf.clear();
    m_row = -1;
    m_col = -1;
    m_dataStarted = false;
}

void StreamBook::setColumnWidth(int col, double width)
{
    if (m_sheets.empty())
        addSheet({});
    // The widths stand in the XML before the rows, in a head that startSheetData() writes when the
    // first row ends; after that a new width would have nowhere to go.
    if (m_dataStarted)
        throw std::logic_error("xlsx: a column's width comes before the sheet's second row");
    // As the library gives it: the width in characters of the default font's digit (7 pixels)
    // with its 5 pixels of padding, in 256ths; the default width marked as no custom one.
    if (width > 0) {
        // A width of 10 is 70 + 5 = 75 pixels, stored as 2742 / 256 = 10.7109375. Below 1 the
        // scale is 12 pixels a unit, so 0.5 gives 6. Zero or less is stored unchanged.
        const std::uint32_t pixels = width < 1 ? static_cast<std::uint32_t>(width * 12 + 0.5)
                                               : static_cast<std::uint32_t>(width * 7 + 0.5) + 5;
        width = std::floor(pixels / 7.0 * 256.0) / 256.0;
    }
    m_sheets.back().widths.emplace_back(col, width);
}

void StreamBook::startSheetData()
{
    std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                       "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                       "<sheetViews><sheetView ";
    // Called while its sheet is the last in the list, so a size of 1 means the first sheet, the
    // one shown as selected.
    if (m_sheets.size() == 1)
        head += "tabSelected=\"1\" ";
    head += "workbookViewId=\"0\"/></sheetViews><sheetFormatPr defaultRowHeight=\"15\"/>";
    const auto& widths = m_sheets.back().widths;
    if (!widths.empty()) {
        head += "<cols>";
        for (const auto& [col, width] : widths) {
            head += "<col min=\"" + std::to_string(col + 1) + "\" max=\"" + std::to_string(col + 1) + "\" width=\"";
            number(head, width);
            head += width == kDefaultWidth ? "\"/>" : "\" customWidth=\"1\"/>";
        }
        head += "</cols>";
    }
    head += "<sheetData>";
    // The first row may already be in the buffer, so the head goes in front of it. This happens
    // once a sheet, before any block has been handed to the deflater.
    m_buf.insert(0, head);
    m_dataStarted = true;
}

void StreamBook::endRow()
{
    // No row is open yet in a new sheet, so there is nothing to close.
    if (m_row < 0)
        return;
    m_buf += "</row>";
    if (!m_dataStarted)
        startSheetData();
    // Checked between rows only, so each block but the last holds at least kDeflateAt bytes and a
    // row is not split between blocks.
    if (m_buf.size() >= kDeflateAt)
        deflateBuffer(false);
}

void StreamBook::deflateBuffer(bool finish)
{
    m_z->feed(m_buf, finish);
    m_buf.clear();
}

// Opens the cell's row (ending the one before) and starts the cell's element.
void StreamBook::cell(int row, int col)
{
    if (m_sheets.empty())
        addSheet({});
    if (row < 0 || row >= kMaxRows || col < 0 || col >= kMaxCols)
        fail(QStringLiteral("Célula fora da planilha: linha %1, coluna %2").arg(row + 1).arg(col + 1));
    // What is in the buffer cannot be gone back to, so writing the same cell twice is refused too.
    if (row < m_row || (row == m_row && col <= m_col))
        throw std::logic_error("xlsx: a streamed sheet is written row after row, a row's cells left to right");
    // Rows skipped over get no element; the r attribute carries the position. m_col need not be
    // reset, because it is compared only within the same row and set again below.
    if (row != m_row) {
        endRow();
        m_row = row;
        m_buf += "<row r=\"";
        char digits[12];
        const auto r = std::to_chars(digits, digits + sizeof digits, row + 1);
        m_buf.append(digits, r.ptr);
        m_buf += "\">";
    }
    m_col = col;
    m_buf += "<c r=\"";
    reference(m_buf, row, col);
    // The start tag is left open: the caller adds its attributes and the '>'.
    m_buf += '"';
}

void StreamBook::writeText(int row, int col, const QByteArray& utf8)
{
    if (utf8.isEmpty())
        return; // a blank cell without a style is no cell
    cell(row, col);
    // Blanks at either end need xml:space, or a reader may trim them. The casts matter because
    // isspace() is undefined for the negative values a char of UTF-8 text can have.
    const bool space = std::isspace(static_cast<unsigned char>(utf8.front())) || std::isspace(static_cast<unsigned char>(utf8.back()));
    m_buf += space ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">" : " t=\"inlineStr\"><is><t>";
    escape(m_buf, utf8.constData(), static_cast<size_t>(utf8.size()));
    m_buf += "</t></is></c>";
}

void StreamBook::writeNumber(int row, int col, double value)
{
    cell(row, col);
    m_buf += "><v>";
    number(m_buf, value);
    m_buf += "</v></c>";
}

int StreamBook::style(bool withTime)
{
    // 0 means not yet used, as style 0 is the default cell format. If a date and time comes first
    // it gets 1 and a plain date 2; m_styleTime, at the number less one, remembers which is which
    // for finish().
    int& s = withTime ? m_dateTimeStyle : m_dateStyle;
    if (s == 0) {
        s = ++m_styles;
        m_styleTime.push_back(withTime);
    }
    return s;
}

void StreamBook::writeSerial(int row, int col, double serial, bool withTime)
{
    const int s = style(withTime);
    cell(row, col);
    m_buf += " s=\"" + std::to_string(s) + "\"><v>";
    number(m_buf, serial);
    m_buf += "</v></c>";
}

void StreamBook::endSheet()
{
    // An empty sheet has no row to close, so the head is still missing and is written just below.
    endRow();
    if (!m_dataStarted)
        startSheetData();
    m_buf += "</sheetData><pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\" header=\"0.3\" footer=\"0.3\"/></worksheet>";
    // Returns once all blocks are in the temporary file; before that the CRC and sizes passed to
    // putPacked() would be incomplete.
    deflateBuffer(true);
    std::fflush(m_z->file);
    // A C stream needs repositioning between writing and reading, and putPacked() reads from
    // wherever the file stands.
    std::rewind(m_z->file);
    // The sheet being ended is the last in the list, so the list's size is its number from 1,
    // matching the names finish() refers to.
    putPacked(QByteArrayLiteral("xl/worksheets/sheet") + QByteArray::number(static_cast<qsizetype>(m_sheets.size())) + ".xml",
              m_z->crc, m_z->size, m_z->file, m_z->packed);
    m_z.reset();
}

// The fields a local header and its central directory entry share, from the version needed to
// the name's length.
void StreamBook::sharedFields(std::string& h, const Entry& e, bool bigSizes, bool zip64) const
{
    // Version 4.5 is what zip64 requires of a reader, 2.0 what deflate does. zip64 can be set
    // without bigSizes, when a directory entry needs only its offset widened.
    put16(h, zip64 ? 45 : 20);
    put16(h, 0x0800); // names in UTF-8
    put16(h, 8);      // deflated
    put16(h, m_time);
    put16(h, m_date);
    put32(h, e.crc);
    // The marker sends the reader to the zip64 extra field. The true sizes can stand here because
    // every part is packed before its header is written.
    put32(h, bigSizes ? 0xFFFFFFFFu : static_cast<std::uint32_t>(e.packed));
    put32(h, bigSizes ? 0xFFFFFFFFu : static_cast<std::uint32_t>(e.size));
    put16(h, static_cast<std::uint16_t>(e.name.size()));
}

void StreamBook::putLocalHeader(Entry& e)
{
    e.offset = m_written;
    // Both sizes move to the extra field even when just one is too big, since a local header's
    // zip64 field must hold the two.
    const bool big = e.size >= zip64Limit || e.packed >= zip64Limit;
    std::string h;
    put32(h, 0x04034b50);
    sharedFields(h, e, big, big);
    // 20 bytes: 2 for the field's id, 2 for its length and 16 for the two sizes.
    put16(h, big ? 20 : 0);
    h.append(e.name.constData(), static_cast<size_t>(e.name.size()));
    if (big) {
        put16(h, 0x0001);
        put16(h, 16);
        put64(h, e.size);
        put64(h, e.packed);
    }
    out(h.data(), h.size());
}

void StreamBook::putPacked(const QByteArray& name, std::uint32_t crc, std::uint64_t size, std::FILE* packed, std::uint64_t packedSize)
{
    Entry e;
    e.name = name;
    e.crc = crc;
    e.size = size;
    e.packed = packedSize;
    putLocalHeader(e);
    char chunk[1 << 16];
    for (std::uint64_t left = packedSize; left > 0;) {
        const size_t n = std::fread(chunk, 1, static_cast<size_t>(std::min<std::uint64_t>(left, sizeof chunk)), packed);
        // Nothing read while bytes are still due means the entry would be shorter than its header
        // says, so the book is given up.
        if (n == 0)
            fail(QStringLiteral("Erro ao ler o arquivo temporário da planilha"));
        out(chunk, n);
        left -= n;
    }
    // Listed for the directory only once its data is fully copied.
    m_entries.push_back(e);
}

// A small part, deflated at once.
void StreamBook::putEntry(const QByteArray& name, const QByteArray& data)
{
    // The single block is packed on this thread, since starting others would cost more than so
    // small a part; from there it takes the same way into the file as a sheet.
    Deflater z(0);
    std::string text = data.toStdString();
    z.feed(text, true);
    std::fflush(z.file);
    std::rewind(z.file);
    putPacked(name, z.crc, z.size, z.file, z.packed);
}

void StreamBook::close()
{
    if (m_closed)
        return;
    try {
        finish();
    } catch (...) {
        discard(); // a book that could not be written whole leaves no file, and no second try
        throw;
    }
}

void StreamBook::finish()
{
    // A workbook must have at least one sheet, so an empty book gets a blank one.
    if (m_sheets.empty())
        addSheet({});
    endSheet();

    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray pkg = "http://schemas.openxmlformats.org/package/2006/";

    QByteArray types = xml + "<Types xmlns=\"" + pkg + "content-types\">"
                       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                       "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
                       "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
    QByteArray book = xml + "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel + "\"><bookViews><workbookView/></bookViews><sheets>";
    QByteArray bookRels = xml + "<Relationships xmlns=\"" + pkg + "relationships\">";
    for (size_t i = 0; i < m_sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(static_cast<qsizetype>(i + 1));
        types += "<Override PartName=\"/xl/worksheets/sheet" + n
                 + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        std::string name;
        attribute(name, m_sheets[i].name);
        book += "<sheet name=\"" + QByteArray::fromStdString(name) + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        bookRels += "<Relationship Id=\"rId" + n + "\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    types += "</Types>";
    book += "</sheets></workbook>";
    // The sheets take rId1 onwards, so the styles get the next id: with two sheets, rId3.
    bookRels += "<Relationship Id=\"rId" + QByteArray::number(static_cast<qsizetype>(m_sheets.size() + 1)) + "\" Type=\"" + rel
                + "/styles\" Target=\"styles.xml\"/></Relationships>";
    const QByteArray rootRels = xml + "<Relationships xmlns=\"" + pkg + "relationships\"><Relationship Id=\"rId1\" Type=\"" + rel
                                + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>";

    // Entry 0 is the default format, so the style numbered i + 1 by style() lands at position i +
    // 1. Number formats of a file's own start at 164: a first style used for dates is style 1 with
    // format 164.
    QByteArray formats, xfs = "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";
    for (size_t i = 0; i < m_styleTime.size(); ++i) {
        const QByteArray id = QByteArray::number(static_cast<qsizetype>(164 + i));
        formats += "<numFmt numFmtId=\"" + id + "\" formatCode=\"" + (m_styleTime[i] ? "dd/mm/yyyy hh:mm:ss" : "dd/mm/yyyy") + "\"/>";
        xfs += "<xf numFmtId=\"" + id + "\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/>";
    }
    QByteArray styles = xml + "<styleSheet xmlns=\"" + main + "\">";
    if (!m_styleTime.empty())
        styles += "<numFmts count=\"" + QByteArray::number(static_cast<qsizetype>(m_styleTime.size())) + "\">" + formats + "</numFmts>";
    styles += "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
              "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
              "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
              "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
              "<cellXfs count=\"" + QByteArray::number(static_cast<qsizetype>(m_styleTime.size() + 1)) + "\">" + xfs + "</cellXfs>"
              "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";

    // These parts can come after the sheets because a zip reader finds entries through the
    // directory at the end, not by their order.
    putEntry("[Content_Types].xml", types);
    putEntry("_rels/.rels", rootRels);
    putEntry("xl/workbook.xml", book);
    putEntry("xl/_rels/workbook.xml.rels", bookRels);
    putEntry("xl/styles.xml", styles);

    // The central directory, with the zip64 records where a size, an offset or the count needs them.
    const std::uint64_t start = m_written;
    std::string cd;
    for (const Entry& e : m_entries) {
        const bool bigSizes = e.size >= zip64Limit || e.packed >= zip64Limit;
        const bool bigOffset = e.offset >= zip64Limit;
        std::string extra;
        // Holds only the values whose 32-bit fields carry the marker, in the fixed order size,
        // packed size, offset; a reader tells them apart by those markers.
        if (bigSizes) {
            put64(extra, e.size);
            put64(extra, e.packed);
        }
        if (bigOffset)
            put64(extra, e.offset);
        put32(cd, 0x02014b50);
        put16(cd, 45); // made by
        sharedFields(cd, e, bigSizes, bigSizes || bigOffset);
        // The 4 are the field's id and length: an offset alone makes 12 bytes, sizes and offset
        // together 28.
        put16(cd, static_cast<std::uint16_t>(extra.empty() ? 0 : extra.size() + 4));
        put16(cd, 0); // comment
        put16(cd, 0); // disk
        put16(cd, 0); // internal attributes
        put32(cd, 0); // external attributes
        put32(cd, bigOffset ? 0xFFFFFFFFu : static_cast<std::uint32_t>(e.offset));
        cd.append(e.name.constData(), static_cast<size_t>(e.name.size()));
        if (!extra.empty()) {
            put16(cd, 0x0001);
            put16(cd, static_cast<std::uint16_t>(extra.size()));
            cd += extra;
        }
    }
    out(cd.data(), cd.size());
    const std::uint64_t count = m_entries.size();
    // 0xFFFF entries is already too many, as that value is the 16-bit count's own marker.
    const bool big = start >= zip64Limit || cd.size() >= zip64Limit || count >= 0xFFFF || zip64Limit == 0;
    std::string end;
    if (big) {
        // The zip64 end record begins exactly here, as nothing of `end` has been written yet; the
        // locator after it needs this position.
        const std::uint64_t at = m_written;
        put32(end, 0x06064b50);
        // The bytes of the record after this field: 2 + 2 for versions, 4 + 4 for disks and four
        // 8-byte values.
        put64(end, 44);
        put16(end, 45);
        put16(end, 45);
        put32(end, 0);
        put32(end, 0);
        put64(end, count);
        put64(end, count);
        put64(end, cd.size());
        put64(end, start);
        put32(end, 0x07064b50);
        put32(end, 0);
        put64(end, at);
        put32(end, 1);
    }
    // Readers look for this record first, so it is written even with zip64, its counts, size and
    // offset then all markers.
    put32(end, 0x06054b50);
    put16(end, 0);
    put16(end, 0);
    put16(end, big ? 0xFFFF : static_cast<std::uint16_t>(count));
    put16(end, big ? 0xFFFF : static_cast<std::uint16_t>(count));
    put32(end, big ? 0xFFFFFFFFu : static_cast<std::uint32_t>(cd.size()));
    put32(end, big ? 0xFFFFFFFFu : static_cast<std::uint32_t>(start));
    put16(end, 0);
    out(end.data(), end.size());
    // fclose() writes what is still buffered, so a full disk may show only now. The pointer is
    // cleared first so that discard(), run by close() on a failure, does not close the file twice.
    if (std::fclose(std::exchange(m_file, nullptr)) != 0)
        fail(QStringLiteral("Erro ao gravar %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
    m_closed = true;
}

void StreamBook::discard()
{
    // After a successful close() this does nothing, so a finished file is not removed.
    if (m_closed)
        return;
    // Stops the deflating threads and drops the sheet's temporary file.
    m_z.reset();
    if (m_file)
        std::fclose(std::exchange(m_file, nullptr));
    // Removed after being closed, since Windows does not delete a file that is open. Setting
    // m_closed makes a later close() and the destructor do nothing.
    QFile::remove(m_path);
    m_closed = true;
}

} // namespace xlsx::detail
