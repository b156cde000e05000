// The read runs on the global thread pool (which the application waits for as it ends); its result
// goes back through the application's event queue and is dropped when the window has gone.
#include "FrontEnd/Zari/news/feeds/FeedRead.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace tvl::feeds {

void ReadFeedAside(QObject& window, std::string body, FeedReader read, FeedReadDone done) {
    // Shared by the worker and the UI thread's call in turn, never at once.
    struct Job {
        QPointer<QObject> window;
        std::string body;
        FeedReader read;
        FeedReadDone done;
        std::unique_ptr<CRssChannel> channel;
    };
    auto job = std::make_shared<Job>(Job{&window, std::move(body), std::move(read), std::move(done), nullptr});
    QThreadPool::globalInstance()->start([job] {
        job->channel = job->read(job->body);
        job->body = std::string();
        // The window is looked at on the UI thread only.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [job] {
                if (job->window)
                    job->done(std::move(job->channel));
            },
            Qt::QueuedConnection);
    });
}

} // namespace tvl::feeds
