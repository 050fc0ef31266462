// Calls into the page's worker (worker.js) as promises. cancel() ends the calls under way by
// ending the worker and starting a new one: the only way to stop a rating mid-path.
export class Cancelled extends Error {
    constructor() {
        super('cancelled');
        this.name = 'Cancelled';
    }
}

export class NonetClient {
    constructor(url) {
        this.url = url;
        this.nextId = 1;
        this.pending = new Map();
        this.start();
    }

    start() {
        this.worker = new Worker(this.url, { type: 'module' });
        this.worker.onmessage = ({ data }) => {
            const call = this.pending.get(data.id);
            if (!call) return;
            this.pending.delete(data.id);
            if (data.error) call.reject(Object.assign(new Error(data.error.message), data.error));
            else call.resolve(data.result);
        };
        this.worker.onerror = (event) => {
            event.preventDefault();
            const error = new Error(`nonet could not start here (${event.message || 'the worker failed to load'}): serve the page over HTTP`);
            for (const call of this.pending.values()) call.reject(error);
            this.pending.clear();
        };
    }

    /** True while a call is under way. */
    get busy() {
        return this.pending.size > 0;
    }

    /** The result of nonet[name](...args), computed in the worker. */
    call(name, ...args) {
        const id = this.nextId++;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject });
            this.worker.postMessage({ id, name, args });
        });
    }

    cancel() {
        if (!this.busy) return;
        this.worker.terminate();
        for (const call of this.pending.values()) call.reject(new Cancelled());
        this.pending.clear();
        this.start();
    }
}
