#include "render/qt/pdf_file_print.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include <QPrinter>

#include "platform/atomic_file.h"
#include "platform/file_problem.h"

namespace {

// The whole content of the file behind fd; false on a read error.
bool ReadAll(int fd, std::string& content) {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    content.assign(static_cast<size_t>(st.st_size), '\0');
    size_t used = 0;
    while (used < content.size()) {
        const ssize_t n = pread(fd, &content[used], content.size() - used, static_cast<off_t>(used));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    content.resize(used);
    return true;
}

// The printer reports no failed write: a PDF without its end is one.
bool IsWholePdf(std::string& content) {
    while (!content.empty() && std::isspace(static_cast<unsigned char>(content.back()))) content.pop_back();
    if (content.size() < 5 || content.compare(content.size() - 5, 5, "%%EOF") != 0) return false;
    content += '\n';
    return true;
}

}  // namespace

bool PrintPdfFile(QPrinter& printer, Printout& printout, const std::string& path, std::string& problem,
                  const PageCallback& onPage) {
    problem.clear();
    AtomicFileWriter target;
    if (!target.Open(path)) {
        problem = target.Problem();
        return false;
    }
    const int memory = memfd_create("tembroline.pdf", MFD_CLOEXEC);
    if (memory < 0) {
        problem = FileProblemText(path, SystemErrorText(errno));
        return false;
    }
    const QString outputFile = printer.outputFileName();
    printer.setOutputFileName(QStringLiteral("/proc/self/fd/%1").arg(memory));
    bool abandoned = false;
    const bool drawn = RunPrintoutPages(printer, printout, [&](int page) {
        abandoned = onPage && !onPage(page);
        return !abandoned;
    });
    printer.setOutputFileName(outputFile);

    std::string content;
    const bool read = drawn && ReadAll(memory, content);
    close(memory);
    if (abandoned) return false;
    if (!read || !IsWholePdf(content)) {
        problem = FileProblemText(path, "the PDF could not be made whole");
        return false;
    }
    if (!target.Write(content.data(), content.size()) || !target.Commit()) {
        problem = target.Problem();
        return false;
    }
    return true;
}
