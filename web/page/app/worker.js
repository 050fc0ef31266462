// The page's nonet, off the main thread: every call the page makes runs here, so that a long
// rating (the rater's work limit bounds it to seconds) never freezes the page.
// A message {id, name, args} is answered {id, result} or {id, error: {name, status, statusText, message}}.
import { load } from '../nonet.mjs';

const loading = load();

self.onmessage = async ({ data: { id, name, args } }) => {
    try {
        const nonet = await loading;
        self.postMessage({ id, result: nonet[name](...args) });
    } catch (e) {
        self.postMessage({ id, error: { name: e.name, status: e.status, statusText: e.statusText, message: e.message } });
    }
};
