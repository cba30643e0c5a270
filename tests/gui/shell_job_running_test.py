#!/usr/bin/python3
"""While a job runs the side menu keeps to its tool and closing asks first:
"Later" leaves everything running, "Exit" quits within 3 s. The system's
quit request is not kept waiting: a second SIGTERM, or none of the answers
within 10 s, quits as "Exit" does. The delete confirmation of a finished list
offers to delete the local file too."""
import shell
import studio_gui as gui

ui = shell.ui

with gui.Studio("shell_job_running") as app:
    app.start("-uitest-job-running", "-uitest-delete-dialog")
    app.wait_window()
    app.wait_daemon_url()

    delete = shell.dialog("Delete File")
    shell.find("label", "Are you sure you want to delete the selected file?", root=delete)
    shell.find("check box", "Delete the local file as well", root=delete)
    shell.shot("delete.png", "Delete File")
    shell.press("Cancel", root=delete)
    gui.wait_until(lambda: shell.gone("Delete File"), 10, "the delete dialog closed")

    app.wait_log(r"uitest: a job runs")
    # A press is handled before the accessibility call returns.
    for name in ("Merge", "Video Downloader"):
        shell.choose(name)
        assert shell.shown_page() == "Video Converter"
    assert "side menu: showing" not in app.log()
    app.screenshot("job_running.png")

    daemons = app.daemon_pids()
    app.terminate()
    ask = shell.dialog("Operation is in progress.")
    shell.find("label", "The current task will be cancelled if you exit. Do you want to exit?", root=ask)
    shell.shot("confirm_exit.png", "Operation is in progress.")
    shell.press("Later", root=ask)
    gui.wait_until(lambda: shell.gone("Operation is in progress."), 10, "the question closed")
    assert app.proc.poll() is None
    assert app.daemon_pids() == daemons
    assert "exit:" not in app.log()

    app.terminate()
    ask = shell.dialog("Operation is in progress.")
    shell.press("Exit", root=ask)
    assert app.wait_exit(60) == 0
    log = app.log()
    # lumetd's answer ends the program, or on a machine too busy for it to
    # answer in time the 3-s fallback does (the startup and silent-daemon
    # tests hold each path on its own).
    assert "exit: lumetd quit" in log or "exit: lumetd did not quit in time" in log, log
    # In the application's own clock: from "Exit" to the quit. What a busy
    # machine adds to the daemon's shutdown and to ending the children has no
    # bound here; a program that waits for something else would show.
    took = app.log_time("exit: quitting") - app.log_time("exit: asking lumetd to quit")
    assert 0 <= took < 10.0, took
    assert app.daemon_pids() == []
    print(f"Exit to quit: {took:.2f} s")

# The system asks twice (a logout), or asks once and gets no answer.
for run, again in (("shell_job_running_sigterm_twice", True), ("shell_job_running_unanswered", False)):
    with gui.Studio(run) as app:
        app.start("-uitest-job-running")
        app.wait_window()
        app.wait_daemon_url()
        app.wait_log(r"uitest: a job runs")
        app.terminate()
        shell.dialog("Operation is in progress.")
        if again:
            app.terminate()
        assert app.wait_exit(60) == 0
        log = app.log()
        said = "exit: the system asked again" if again else "exit: no answer to the system's quit request"
        assert said in log, log
        # As "Exit": lumetd is asked to stop its jobs and quit.
        assert "exit: asking lumetd to quit" in log, log
        assert "exit: lumetd quit" in log or "exit: lumetd did not quit in time" in log, log
        gui.wait_until(lambda: app.daemon_pids() == [], 30, "no lumetd left")
print("PASSED")
